#pragma once

#include "imageformat.h"

#include <QByteArray>
#include <QVector>

#include <optional>

// The largest span, gaps included, from the lowest to the highest address of a HEX or
// S-record image: far beyond any flash this tool serves, and small enough that a stray
// address record cannot make it allocate gigabytes.
constexpr quint32 maxImageSpan = 64 * 1024 * 1024;

// A stretch of the flat image, as an offset from its start address.
struct ImageRange
{
    quint32 offset = 0;
    quint32 size = 0;
};

// Consecutive data records of a file: the first holds firstRecordSize bytes (shorter where
// a tool aligned the records that follow), the others ImageLayout::recordSize each, the
// last what remains; where a HEX file cuts its records at 64 KiB boundaries, so does the
// run.
struct RecordRun
{
    quint32 offset = 0;
    quint32 size = 0;
    quint32 firstRecordSize = 0;
};

// The start (execution) address record: HEX type 3 (CS in the high half, IP in the low)
// or 5; S-record type 7, 8 or 9.
struct EntryRecord
{
    int type = 0;
    quint32 address = 0;
};

enum class HexAddressRecords
{
    ExtendedLinear,  // type 04: the upper 16 bits of a 32-bit address
    ExtendedSegment, // type 02: a segment, 16 bytes a unit, below 1 MiB
};

// What a HEX or S-record file held beside its data, so that writing the image gives the
// same file again for files written the usual way. A binary image leaves it empty.
struct ImageLayout
{
    QVector<RecordRun> runs;     // the file's data records, in file order
    QVector<ImageRange> covered; // ranges marked by ProgramImage::cover, in call order
    int recordSize = 16;         // data bytes of a full record
    // HEX: whether records end at every 64 KiB boundary, as most linkers write them (a
    // file where one crosses, as srec_cat writes them, keeps crossing).
    bool cutAt64K = true;
    HexAddressRecords hexAddressRecords = HexAddressRecords::ExtendedLinear;
    // HEX: an address record comes before the first data record even when it is zero.
    bool leadingAddressRecord = false;
    int addressBytes = 4; // S-record data records: 2 (S1), 3 (S2) or 4 (S3)
    std::optional<EntryRecord> entry;
    std::optional<QByteArray> header; // S-record S0: its address and data bytes
    int countRecord = 0;              // S-record: 5 (S5), 6 (S6) or 0 for none
    bool crlf = false;
    bool finalLineEnd = true; // the last line ends with a line ending
    bool lowerCaseHex = false;
};

// A program image as Torvane works on it: flat bytes from the lowest address the file held
// data for, gaps filled with 0xFF, and what writing it back in its own format needs.
struct ProgramImage
{
    ImageFormat format = ImageFormat::Binary;
    quint32 startAddress = 0; // the address of bytes[0]
    QByteArray bytes;
    ImageLayout layout;

    // Marks [offset, offset + size) as holding data, so that a later write of a HEX or
    // S-record image emits those bytes even where the file had a gap: a value patched into
    // a gap is not lost. Grows bytes with 0xFF to reach the range. False, and nothing
    // changed, when the range would take the image past maxImageSpan or the 32-bit
    // address space. A binary image is written whole anyway: nothing to mark.
    bool cover(quint32 offset, quint32 size);
};
