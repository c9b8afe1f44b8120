/*
 * Reads and writes Intel HEX through the shared record helpers. readIntelHex hands readInOrder to
 * readInEitherOrder; readInOrder returns nothing when an Ascending read meets a record that steps
 * back. Each line is decoded and checked for length and checksum. Its data goes to an
 * ImageAssembler at the base set by the last 02 or 04 record, while the layout notes the
 * address-record style, the start record and the text style. Writing walks the runs through
 * forEachRecord and emits an address record whenever the upper address bits change.
 */
#include "intelhex.h"

#include "recordassembly.h"
#include "recordtext.h"

namespace {
enum RecordType : quint8
{
    Data = 0,
    EndOfFile = 1,
    ExtendedSegment = 2,
    StartSegment = 3,
    ExtendedLinear = 4,
    StartLinear = 5,
};

// Count, offset, type, up to 255 data bytes and the checksum.
constexpr int longestRecord = 5 + 255;

ImageReadResult failure(ImageReadProblem problem, int line)
{
    return failedRead(ImageReadError{problem, line});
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
    // Added to each data record's 16-bit offset: segment << 4 after an 02 record, upper half << 16
    // after an 04.
    quint32 base = 0;
    bool segmented = false;
    bool sawLinear = false;
    bool sawSegment = false;
    bool sawData = false;
    bool ended = false;
    while (lines.next()) {
        const int line = lines.number();
        // Any record after the end-of-file record is refused, so that no data after it is dropped
        // unnoticed.
        if (ended)
            return failure(ImageReadProblem::DataAfterEnd, line);
        const char *text = lines.text();
        // Characters after the ':' start code.
        const int digits = lines.length() - 1;
        // More than 2 × 260 = 520 digits cannot be a record; checking this before decoding keeps
        // the pairs within record[].
        if (text[0] != ':' || digits > 2 * longestRecord)
            return failure(ImageReadProblem::MalformedRecord, line);
        const int pairs = digits / 2;
        // An odd count leaves one digit after the pairs, at text[digits]. It is checked on its own
        // so that a stray character reports NotHexadecimal rather than a length error.
        if (!decodeHexPairs(text + 1, pairs, record, caseFlags) ||
            (digits % 2 && (hexDigitTable[quint8(text[digits])] & notHexDigit)))
            return failure(ImageReadProblem::NotHexadecimal, line);
        // A record is count + 5 bytes, so count 0x10 needs 42 digits. Fewer digits is ShortRecord
        // and more is MalformedRecord, so an odd digit count always fails one of the two.
        if (pairs == 0 || digits < 2 * (5 + record[0]))
            return failure(ImageReadProblem::ShortRecord, line);
        if (digits > 2 * (5 + record[0]))
            return failure(ImageReadProblem::MalformedRecord, line);
        // The checksum byte makes all bytes sum to zero mod 256, so the sum over every pair, the
        // checksum included, must be 0.
        quint8 sum = 0;
        for (int i = 0; i < pairs; ++i)
            sum = quint8(sum + record[i]);
        if (sum != 0)
            return failure(ImageReadProblem::BadChecksum, line);

        const int count = record[0];
        const quint32 offset = readBigEndian(record + 1, 2);
        const quint8 *data = record + 4;
        switch (record[3]) {
        case Data: {
            ImageAssembler::Added added;
            if (segmented && offset + count > 0x10000) {
                // A segment's offset wraps within its 64 KiB.
                const int head = int(0x10000 - offset);
                added = assembler.add(base + offset, data, head, line);
                if (added == ImageAssembler::Added::Yes)
                    added = assembler.add(base, data + head, count - head, line);
            } else {
                // Widened, so a record past 4 GiB reaches add without wrapping and is refused
                // there as AddressOverflow; linear offsets are not wrapped at 64 KiB.
                added = assembler.add(quint64(base) + offset, data, count, line);
            }
            if (added == ImageAssembler::Added::OutOfOrder)
                return std::nullopt;
            if (added == ImageAssembler::Added::Refused)
                return failedRead(assembler.error());
            // Zero-length data records add nothing and do not count as data for
            // leadingAddressRecord.
            sawData = sawData || count > 0;
            break;
        }
        case EndOfFile:
            if (count != 0)
                return failure(ImageReadProblem::MalformedRecord, line);
            ended = true;
            break;
        case ExtendedSegment:
        case ExtendedLinear:
            if (count != 2)
                return failure(ImageReadProblem::MalformedRecord, line);
            segmented = record[3] == ExtendedSegment;
            // An 02 value of 0x1000 gives base 0x10000; an 04 value of 0x0800 gives base
            // 0x08000000.
            base = readBigEndian(data, 2) << (segmented ? 4 : 16);
            sawSegment = sawSegment || segmented;
            sawLinear = sawLinear || !segmented;
            // An address record before any nonempty data record means the file opens with one,
            // even a zero one, and the writer repeats it.
            layout.leadingAddressRecord = layout.leadingAddressRecord || !sawData;
            break;
        case StartSegment:
        case StartLinear:
            if (count != 4)
                return failure(ImageReadProblem::MalformedRecord, line);
            // Type 3 keeps CS:IP packed as read; linearEntry converts it only when the format
            // changes.
            layout.entry = EntryRecord{record[3], readBigEndian(data, 4)};
            break;
        default:
            return failure(ImageReadProblem::UnknownRecordType, line);
        }
    }
    if (!ended)
        return failure(ImageReadProblem::MissingEndRecord, 0);

    // Segment style only when no 04 record appeared; a file with both kinds, or with neither, is
    // written with linear records.
    layout.hexAddressRecords = sawSegment && !sawLinear ? HexAddressRecords::ExtendedSegment
                                                        : HexAddressRecords::ExtendedLinear;
    // If any record crossed a 64 KiB boundary, the writer lets records cross too.
    layout.cutAt64K = !assembler.crosses64K();
    keepTextStyle(layout, lines, caseFlags);
    return assembler.finish(ImageFormat::IntelHex, std::move(layout));
}
} // namespace

ImageReadResult readIntelHex(const QByteArray &file)
{
    return readInEitherOrder(file, readInOrder);
}

QByteArray writeIntelHex(const ProgramImage &image)
{
    const ImageLayout &layout = image.layout;
    const QVector<RecordRun> runs = runsToWrite(layout);
    // The end address decides whether segments, which reach 1 MiB, still fit: start 0xF8000 plus
    // 0x10000 bytes gives 0x108000, too far.
    const quint64 end = quint64(image.startAddress) + quint64(image.bytes.size());
    // Segments reach 1 MiB only; an image grown beyond takes linear addresses.
    const bool segmented =
        layout.hexAddressRecords == HexAddressRecords::ExtendedSegment && end <= 0x100000;
    // Clamped to what a HEX count byte holds, and never zero, since the reserve below divides by
    // it.
    const int recordSize = std::clamp(layout.recordSize, 1, 255);
    const qint64 dataBytes = runBytes(runs);
    // Reserves two digits for each data byte and 16 characters for each data record, each run and
    // four more records.
    RecordTextWriter text(layout.lowerCaseHex, layout.crlf,
                          2 * dataBytes + (dataBytes / recordSize + runs.size() + 4) * 16);

    const auto record = [&text](quint8 type, quint32 offset, const char *data, int size) {
        text.begin(":");
        const quint8 head[4] = {quint8(size), quint8(offset >> 8), quint8(offset), type};
        text.bytes(head, 4);
        text.bytes(data, size);
        // The two's complement of the byte sum: a sum of 0x37 gives 0xC9, and a sum of 0 gives 0.
        text.end(quint8(0x100 - text.sum()));
    };
    quint32 upper = 0;
    bool first = true;
    // Records are cut at 64 KiB whenever segments are written, since a record's 16-bit offset
    // cannot run past its segment, or when the read file was cut that way.
    forEachRecord(runs, image, recordSize, segmented || layout.cutAt64K,
                  [&](quint32 address, const char *data, int size) {
                      // Segment mode names the 64 KiB-aligned segment, so address 0x12345 gives
                      // 0x1000; linear mode names the upper half, 0x0001.
                      const quint32 needed = segmented ? (address >> 4) & 0xF000 : address >> 16;
                      // upper starts at 0, so data below 64 KiB gets no address record unless the
                      // read file opened with one.
                      if (needed != upper || (first && layout.leadingAddressRecord)) {
                          const char value[2] = {char(needed >> 8), char(needed)};
                          record(segmented ? ExtendedSegment : ExtendedLinear, 0, value, 2);
                          upper = needed;
                      }
                      first = false;
                      record(Data, address & 0xFFFF, data, size);
                  });
    if (layout.entry) {
        const quint32 address = layout.entry->address;
        const char value[4] = {char(address >> 24), char(address >> 16), char(address >> 8),
                               char(address)};
        // Any start type other than 3 is written as 05.
        record(layout.entry->type == StartSegment ? StartSegment : StartLinear, 0, value, 4);
    }
    record(EndOfFile, 0, nullptr, 0);
    return text.take(layout.finalLineEnd);
}
