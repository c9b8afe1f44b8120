#pragma once

#include "imageio.h"

#include <QVector>

#include <algorithm>
#include <optional>

// Between the data records of a HEX or S-record file and the flat image: collecting them
// into a ProgramImage when reading, and cutting the image into records again when writing.

// A result holding error and no image.
inline ImageReadResult failedRead(const ImageReadError &error)
{
    ImageReadResult result;
    result.error = error;
    return result;
}

// The bytes from address to the next 64 KiB boundary.
inline quint32 bytesTo64K(quint64 address)
{
    return 0x10000 - quint32(address & 0xFFFF);
}

// Collects the data records of a file in file order, then builds the flat image, checks
// where records overlap, and finds the runs of records that a write repeats.
//
// Files almost always hold their records in rising address order without overlap, and
// touching memory is what a read costs most, so in Ascending order the records go straight
// into the flat image, keeping one byte of size each. A record that does not ascend stops
// that (add() says OutOfOrder), and the file is read again in Any order, which keeps every
// record with its line and sorts them at the end.
class ImageAssembler
{
public:
    enum class Order
    {
        Ascending,
        Any
    };
    enum class Added
    {
        Yes,
        Refused,   // error() says why
        OutOfOrder // only in Ascending order
    };

    ImageAssembler(qsizetype fileSize, Order order);

    // Adds a data record. Refuses one that takes the image past maxImageSpan or the 32-bit
    // address space, saying so for line.
    Added add(quint64 address, const quint8 *data, int size, int line);
    const ImageReadError &error() const { return m_error; }

    // Whether a record runs across a 64 KiB boundary.
    bool crosses64K() const { return m_crosses64K; }

    // The image of the records added, in format, with layout, whose runs and record size
    // are filled in here (cut at 64 KiB boundaries where a HEX layout says so). Refuses
    // records that overlap with different data.
    ImageReadResult finish(ImageFormat format, ImageLayout layout);

private:
    // Any order: a record, its data in m_data.
    struct Record
    {
        quint32 address;
        quint32 size;
        quint32 dataOffset;
        int line;
    };
    // Ascending order: touching records from address on, the first of them in m_sizes.
    struct Stretch
    {
        quint32 address;
        int firstRecord;
    };

    template <typename Visit> void forEachRecord(Visit visit) const;
    void findRuns(ImageLayout &layout, bool cutAt64K) const;
    ImageReadResult flattenAnyOrder(ImageReadResult result);

    Order m_order;
    QByteArray m_flat;
    QByteArray m_sizes;
    QVector<Stretch> m_stretches;
    QVector<Record> m_records;
    QByteArray m_data;
    int m_count = 0;
    quint32 m_largest = 0;
    quint32 m_lowest = 0xFFFFFFFF;
    quint64 m_highestEnd = 0;
    bool m_crosses64K = false;
    ImageReadError m_error{ImageReadProblem::MalformedRecord, 0};
};

// Reads a file with readInOrder, which gives nothing when an Ascending read meets a record
// out of order: first in Ascending order, then, when that gave nothing, in Any order.
template <typename ReadInOrder>
ImageReadResult readInEitherOrder(const QByteArray &file, ReadInOrder readInOrder)
{
    if (auto result = readInOrder(file, ImageAssembler::Order::Ascending))
        return *result;
    return *readInOrder(file, ImageAssembler::Order::Any);
}

// The runs a write emits, in order: the file's runs as read, and the ranges marked by
// cover() that they do not hold, each in address order among them.
QVector<RecordRun> runsToWrite(const ImageLayout &layout);

// The data bytes of runs, for sizing the text.
qint64 runBytes(const QVector<RecordRun> &runs);

// Calls emit(address, data, size) for each record of runs in an image starting at
// startAddress: a run's first record holds firstRecordSize bytes, the rest recordSize, and
// with cutAt64K none runs across a 64 KiB boundary.
template <typename Emit>
void forEachRecord(const QVector<RecordRun> &runs, const ProgramImage &image, int recordSize,
                   bool cutAt64K, Emit emit)
{
    // Reading and cover() keep every run within the bytes; the bound guards the memory.
    const auto size = quint64(image.bytes.size());
    for (const RecordRun &run : runs) {
        quint32 offset = run.offset;
        const auto end = quint32(std::min(quint64(run.offset) + run.size, size));
        quint32 length = std::max<quint32>(1, std::min<quint32>(run.firstRecordSize, recordSize));
        while (offset < end) {
            const quint32 address = image.startAddress + offset;
            quint32 count = std::min(length, end - offset);
            if (cutAt64K)
                count = std::min(count, bytesTo64K(address));
            emit(address, image.bytes.constData() + offset, int(count));
            offset += count;
            length = quint32(recordSize);
        }
    }
}
