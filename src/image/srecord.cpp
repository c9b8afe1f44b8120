/*
 * Reads and writes Motorola S-record text. Reading decodes each line into a byte buffer and checks
 * its length, hex digits, count and checksum. Data records (S1–S3) go to an ImageAssembler, while
 * header, count and termination records are kept in the layout. readInEitherOrder reads again in
 * Any order when an Ascending pass meets a record out of order. Writing cuts the image into
 * records through runsToWrite and forEachRecord, with an address width that reaches the image's
 * highest address. It then rebuilds the header, count and termination records from the layout, in
 * the file's text style.
 */
#include "srecord.h"

#include "recordassembly.h"
#include "recordtext.h"

namespace {
// The count byte and the 255 bytes it can count.
constexpr int longestRecord = 1 + 255;

// The address bytes of each record type; 0 for S4, which has no defined use.
constexpr int addressBytesOf[10] = {2, 2, 3, 4, 0, 2, 3, 4, 3, 2};

ImageReadResult failure(ImageReadProblem problem, int line)
{
    return failedRead(ImageReadError{problem, line});
}

int addressBytesFor(quint64 highestAddress)
{
    // Example: a highest address of 0x12345 is above 0xFFFF but not above 0xFFFFFF, so it needs 3
    // bytes (S2).
    return highestAddress > 0xFFFFFF ? 4 : highestAddress > 0xFFFF ? 3 : 2;
}

// The image of file, or nothing when its data records do not ascend and order is
// Ascending.
std::optional<ImageReadResult> readInOrder(const QByteArray &file, ImageAssembler::Order order)
{
    ImageAssembler assembler(file.size(), order);
    ImageLayout layout;
    RecordLines lines(file);
    quint8 record[longestRecord];
    quint8 caseFlags = 0;
    int widestData = 0;
    quint32 dataRecords = 0;
    bool sawRecord = false;
    bool ended = false;
    while (lines.next()) {
        const int line = lines.number();
        if (ended)
            return failure(ImageReadProblem::DataAfterEnd, line);
        const char *text = lines.text();
        // The digits after "S<type>". A lone "S" gives -1 and is reported as ShortRecord.
        const int digits = lines.length() - 2;
        if (text[0] != 'S' || digits > 2 * longestRecord)
            return failure(ImageReadProblem::MalformedRecord, line);
        if (digits < 0)
            return failure(ImageReadProblem::ShortRecord, line);
        const int pairs = digits / 2;
        // With an odd digit count, only the whole pairs are decoded. The lone last character is
        // still checked, so a non-hex character is reported before the length error.
        if (!decodeHexPairs(text + 2, pairs, record, caseFlags) ||
            (digits % 2 && (hexDigitTable[quint8(text[digits + 1])] & notHexDigit)))
            return failure(ImageReadProblem::NotHexadecimal, line);
        // Example: a count byte of 0x03 needs 2*(1+3)=8 digits. Seven digits give ShortRecord and
        // nine give MalformedRecord.
        if (pairs == 0 || digits < 2 * (1 + record[0]))
            return failure(ImageReadProblem::ShortRecord, line);
        if (digits > 2 * (1 + record[0]))
            return failure(ImageReadProblem::MalformedRecord, line);
        quint8 sum = 0;
        for (int i = 0; i < pairs; ++i)
            sum = quint8(sum + record[i]);
        // The checksum is the complement of the other bytes' sum, so the sum of all bytes must be
        // 0xFF.
        if (sum != 0xFF)
            return failure(ImageReadProblem::BadChecksum, line);

        const int type = text[1] - '0';
        if (type < 0 || type > 9 || addressBytesOf[type] == 0)
            return failure(ImageReadProblem::UnknownRecordType, line);
        const int addressBytes = addressBytesOf[type];
        // Example: S1 with count 0x13 gives 19-2-1=16 data bytes.
        const int size = record[0] - addressBytes - 1;
        if (size < 0 || (type >= 5 && size != 0))
            return failure(ImageReadProblem::MalformedRecord, line);
        const quint32 address = readBigEndian(record + 1, addressBytes);
        sawRecord = true;
        switch (type) {
        case 0:
            if (!layout.header)
                layout.header = QByteArray(reinterpret_cast<const char *>(record + 1), size + 2);
            break;
        case 1:
        case 2:
        case 3:
            switch (assembler.add(address, record + 1 + addressBytes, size, line)) {
            case ImageAssembler::Added::Yes:
                break;
            case ImageAssembler::Added::Refused:
                return failedRead(assembler.error());
            case ImageAssembler::Added::OutOfOrder:
                // Returning nothing here makes readInEitherOrder read the file again in Any order.
                return std::nullopt;
            }
            widestData = std::max(widestData, addressBytes);
            ++dataRecords;
            break;
        case 5:
        case 6:
            // The address field of S5/S6 holds the number of data records read so far.
            if (address != dataRecords)
                return failure(ImageReadProblem::CountMismatch, line);
            layout.countRecord = type;
            break;
        default:
            // Only S7, S8 and S9 reach this branch. Any line after them fails as DataAfterEnd.
            layout.entry = EntryRecord{type, address};
            ended = true;
            break;
        }
    }
    if (!sawRecord)
        return failure(ImageReadProblem::NoRecords, 0);

    // The widest data record decides the width, then the termination record's type, then the
    // 2-byte default.
    layout.addressBytes = widestData     ? widestData
                          : layout.entry ? addressBytesOf[layout.entry->type]
                                         : 2;
    layout.cutAt64K = false;
    keepTextStyle(layout, lines, caseFlags);
    return assembler.finish(ImageFormat::SRecord, std::move(layout));
}
} // namespace

ImageReadResult readSRecord(const QByteArray &file)
{
    return readInEitherOrder(file, readInOrder);
}

QByteArray writeSRecord(const ProgramImage &image)
{
    const ImageLayout &layout = image.layout;
    const QVector<RecordRun> runs = runsToWrite(layout);
    const quint64 highest = quint64(image.startAddress) + quint64(image.bytes.size()) - 1;
    // An image grown past what the file's record type can address takes a wider one.
    const int addressBytes = std::max(std::clamp(layout.addressBytes, 2, 4),
                                      image.bytes.isEmpty() ? 2 : addressBytesFor(highest));
    // The count byte (at most 255) covers the address, data and checksum. With 4 address bytes, a
    // record holds at most 250 data bytes.
    const int recordSize = std::clamp(layout.recordSize, 1, 255 - addressBytes - 1);
    const qint64 dataBytes = runBytes(runs);
    RecordTextWriter text(layout.lowerCaseHex, layout.crlf,
                          2 * dataBytes + (dataBytes / recordSize + runs.size() + 4) * 20);

    const auto record = [&text](int type, quint32 address, int addressSize, const char *data,
                                int size) {
        const char startCode[3] = {'S', char('0' + type), '\0'};
        text.begin(startCode);
        text.bigEndian(quint32(addressSize + size + 1), 1);
        text.bigEndian(address, addressSize);
        text.bytes(data, size);
        text.end(quint8(~text.sum()));
    };
    if (layout.header) {
        const QByteArray header = layout.header->left(254);
        const quint8 *bytes = reinterpret_cast<const quint8 *>(header.constData());
        // Keeping at most 254 header bytes gives 2 address bytes, 252 data bytes and the checksum,
        // a count of 255.
        record(0, readBigEndian(bytes, std::min(2, header.size())), 2,
               header.constData() + std::min(2, header.size()), std::max(0, header.size() - 2));
    }
    quint32 records = 0;
    forEachRecord(runs, image, recordSize, false, [&](quint32 address, const char *data, int size) {
        // A width of 2, 3 or 4 address bytes gives S1, S2 or S3.
        record(addressBytes - 1, address, addressBytes, data, size);
        ++records;
    });
    if (layout.countRecord && records <= 0xFFFFFF) {
        // S5 holds a 16-bit count and S6 a 24-bit one. Above 0xFFFFFF records, no count record is
        // written.
        const bool wide = layout.countRecord == 6 || records > 0xFFFF;
        record(wide ? 6 : 5, records, wide ? 3 : 2, nullptr, 0);
    }
    if (layout.entry) {
        // S7, S8 and S9 hold 4, 3 and 2 address bytes.
        const int type = layout.entry->type >= 7 && layout.entry->type <= 9 ? layout.entry->type
                                                                            : 11 - addressBytes;
        // Data records widened take their termination record along (S1/S9, S2/S8, S3/S7).
        const int widened = addressBytes > layout.addressBytes ? addressBytes : 2;
        // The widest of three: the kept type's width, the width the entry address needs, and the
        // widened data width. 11 minus it gives S9, S8 or S7.
        const int entryBytes =
            std::max({addressBytesOf[type], addressBytesFor(layout.entry->address), widened});
        record(11 - entryBytes, layout.entry->address, entryBytes, nullptr, 0);
    }
    return text.take(layout.finalLineEnd);
}
