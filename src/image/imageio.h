#pragma once

#include "flatimage.h"

#include <QByteArray>

#include <optional>

// Why a HEX or S-record file was refused. The caller words it: the window in Chinese, a
// command-line tool in English.
enum class ImageReadProblem
{
    BadChecksum,       // a record's checksum does not match its bytes
    NotHexadecimal,    // a character that is not a hex digit where one belongs
    ShortRecord,       // a record shorter than its count says
    MalformedRecord,   // no start code, longer than its count, or a length its type forbids
    UnknownRecordType, // HEX types above 05; S-record S4 or a type that is not a digit
    ConflictingData,   // records that overlap with different data (equal data is accepted);
                       // the line of the one at the higher address
    ImageTooLarge,     // lowest to highest address, gaps included, beyond maxImageSpan
    AddressOverflow,   // data past the end of the 32-bit address space
    MissingEndRecord,  // HEX without its end-of-file record (type 01)
    CountMismatch,     // an S5/S6 count other than the number of data records before it
    DataAfterEnd,      // a record after the end (HEX 01, S-record S7/S8/S9)
    NoRecords,         // an S-record file without a single record
};

struct ImageReadError
{
    ImageReadProblem problem;
    int line = 0; // 1-based; 0 when the problem is not tied to one line (MissingEndRecord)
};

struct ImageReadResult
{
    ProgramImage image;
    std::optional<ImageReadError> error; // when set, image is empty: nothing of the file
    bool ok() const { return !error; }
};

// Reads a program file's bytes in the given format.
// Binary: the bytes themselves, at binaryBase (the parameter file's base address).
// HEX and S-record: the addresses of the file; the flat image starts at its lowest address,
// with gaps filled with 0xFF. Lines end in LF or CRLF; blank lines and blanks at a line's
// end are passed over. After the end record only blank lines may follow, so that no data
// is silently dropped. An S-record file needs no termination record (srec_cat writes none
// without a start address); a HEX file needs its end-of-file record. Data records may come
// in any order; where they overlap, their data must agree.
ImageReadResult readProgramImage(ImageFormat format, const QByteArray &fileBytes,
                                 quint32 binaryBase);

// The file bytes of an image in its own format. Binary: the bytes. HEX and S-record: the
// file's records again, then any range marked by cover() that the file did not hold, in
// address order among them, with the same record length, address records, start address,
// header, count record, line ending and digit case; the gaps stay out. Where the image has
// grown past what the record type can address (S1, HEX segments), a wider one is used.
QByteArray writeProgramImage(const ProgramImage &image);
