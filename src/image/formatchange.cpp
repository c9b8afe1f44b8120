/*
 * Builds a copy of an image for writing in another format. A binary target keeps only the bytes,
 * and only when the image starts at binaryBase. A HEX or S-record target gets a default layout.
 * Its runs are the written ranges of the source (its records plus covered gaps), or the whole byte
 * array when the source is binary. Any start record is turned into a linear one.
 */
#include "formatchange.h"

#include "recordassembly.h"

namespace {

// HEX start records: 3 holds CS:IP, 5 a linear address; S-record 7, 8 and 9 hold a
// linear address of 4, 3 or 2 bytes.
constexpr int hexStartSegment = 3;
constexpr int hexStartLinear = 5;
constexpr int sRecordStart32 = 7;

quint32 linearEntry(const EntryRecord &entry)
{
    if (entry.type != hexStartSegment)
        return entry.address;
    // CS:IP to linear: a packed 0x10000234 has CS 0x1000 and IP 0x0234, giving 0x10000 + 0x234 =
    // 0x10234.
    return ((entry.address >> 16) << 4) + (entry.address & 0xFFFF);
}

QVector<RecordRun> dataRuns(const ProgramImage &image, quint32 recordSize)
{
    if (image.format != ImageFormat::Binary) {
        QVector<RecordRun> runs = runsToWrite(image.layout);
        // Each run restarts at the default record size, so the source file's short first records
        // are not kept.
        for (RecordRun &run : runs)
            run.firstRecordSize = recordSize;
        return runs;
    }
    if (image.bytes.isEmpty())
        return {};
    return {RecordRun{0, quint32(image.bytes.size()), recordSize}};
}

} // namespace

std::optional<ProgramImage> imageInFormat(const ProgramImage &image, ImageFormat format,
                                          quint32 binaryBase)
{
    if (format == image.format)
        return image;
    ProgramImage converted;
    converted.format = format;
    converted.startAddress = image.startAddress;
    converted.bytes = image.bytes;
    if (format == ImageFormat::Binary) {
        if (image.startAddress != binaryBase)
            return std::nullopt;
        return converted;
    }
    ImageLayout &layout = converted.layout;
    layout.runs = dataRuns(image, quint32(layout.recordSize));
    if (image.layout.entry) {
        const int type = format == ImageFormat::IntelHex ? hexStartLinear : sRecordStart32;
        layout.entry = EntryRecord{type, linearEntry(*image.layout.entry)};
    }
    return converted;
}
