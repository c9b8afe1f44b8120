#include "recordassembly.h"

#include <cstring>

namespace {
struct Span
{
    quint64 begin;
    quint64 end;
};

// Sorted, with overlapping and touching spans joined.
QVector<Span> joined(QVector<Span> spans)
{
    std::sort(spans.begin(), spans.end(),
              [](const Span &a, const Span &b) { return a.begin < b.begin; });
    QVector<Span> result;
    for (const Span &span : spans) {
        if (!result.isEmpty() && span.begin <= result.last().end)
            result.last().end = std::max(result.last().end, span.end);
        else
            result.append(span);
    }
    return result;
}

// The parts of the covered ranges that no run holds, in address order.
QVector<Span> uncovered(const ImageLayout &layout)
{
    QVector<Span> held;
    held.reserve(layout.runs.size());
    for (const RecordRun &run : layout.runs)
        held.append({run.offset, quint64(run.offset) + run.size});
    held = joined(held);
    QVector<Span> added;
    added.reserve(layout.covered.size());
    for (const ImageRange &range : layout.covered)
        added.append({range.offset, quint64(range.offset) + range.size});
    added = joined(added);

    QVector<Span> result;
    int h = 0;
    for (const Span &span : added) {
        while (h < held.size() && held.at(h).end <= span.begin)
            ++h;
        quint64 from = span.begin;
        for (int k = h; k < held.size() && held.at(k).begin < span.end; ++k) {
            if (held.at(k).begin > from)
                result.append({from, held.at(k).begin});
            from = std::max(from, held.at(k).end);
        }
        if (from < span.end)
            result.append({from, span.end});
    }
    return result;
}
} // namespace

ImageAssembler::ImageAssembler(qsizetype fileSize)
{
    // Usual files spend about 2.8 characters of text on each data byte.
    m_data.reserve(int(fileSize / 2));
    m_records.reserve(int(fileSize / 48));
}

std::optional<ImageReadError> ImageAssembler::add(quint64 address, const quint8 *data, int size,
                                                  int line)
{
    if (size == 0)
        return std::nullopt;
    const quint64 end = address + quint64(size);
    if (end > 0x100000000ull)
        return ImageReadError{ImageReadProblem::AddressOverflow, line};
    const auto lowest = std::min(m_lowest, quint32(address));
    const auto highestEnd = std::max(m_highestEnd, end);
    if (highestEnd - lowest > maxImageSpan)
        return ImageReadError{ImageReadProblem::ImageTooLarge, line};
    m_lowest = lowest;
    m_highestEnd = highestEnd;
    if (!m_records.isEmpty() && address < m_records.last().address)
        m_sorted = false;
    if ((address >> 16) != ((end - 1) >> 16))
        m_crosses64K = true;
    m_records.append({quint32(address), quint32(size), quint32(m_data.size()), line});
    m_data.append(reinterpret_cast<const char *>(data), size);
    return std::nullopt;
}

void ImageAssembler::findRuns(ImageLayout &layout, bool cutAt64K) const
{
    const auto recordSize = quint32(layout.recordSize);
    // The size of a full record at address, as a write cuts them.
    const auto fullSize = [&](quint32 address) {
        return cutAt64K ? std::min(recordSize, bytesTo64K(address)) : recordSize;
    };
    layout.runs.clear();
    quint64 runEnd = 0;
    bool lastFull = false;
    for (const Record &record : m_records) {
        const quint32 full = fullSize(record.address);
        // A record joins the run only where a write of the run would put it, so the
        // write gives the file's records back whatever rule the tool followed.
        if (!layout.runs.isEmpty() && record.address == runEnd && lastFull && record.size <= full) {
            layout.runs.last().size += record.size;
            lastFull = record.size == full;
        } else {
            // A run's first record may be short (aligned ones follow); the write repeats it.
            layout.runs.append({record.address - m_lowest, record.size, record.size});
            lastFull = true;
        }
        runEnd = quint64(record.address) + record.size;
    }
}

ImageReadResult ImageAssembler::finish(ImageFormat format, ImageLayout layout)
{
    ImageReadResult result;
    result.image.format = format;
    if (m_records.isEmpty()) {
        layout.runs.clear();
        result.image.layout = std::move(layout);
        return result;
    }
    quint32 recordSize = 0;
    for (const Record &record : m_records)
        recordSize = std::max(recordSize, record.size);
    layout.recordSize = int(recordSize);
    findRuns(layout, format == ImageFormat::IntelHex && layout.cutAt64K);

    if (!m_sorted)
        std::stable_sort(m_records.begin(), m_records.end(),
                         [](const Record &a, const Record &b) { return a.address < b.address; });
    QByteArray flat(int(m_highestEnd - m_lowest), '\xFF');
    char *bytes = flat.data();
    quint64 filledEnd = m_lowest;
    for (const Record &record : m_records) {
        const char *data = m_data.constData() + record.dataOffset;
        const quint32 offset = record.address - m_lowest;
        const quint64 end = quint64(record.address) + record.size;
        if (record.address < filledEnd) {
            const auto overlap = size_t(std::min(filledEnd, end) - record.address);
            if (std::memcmp(bytes + offset, data, overlap) != 0) {
                result.error = ImageReadError{ImageReadProblem::ConflictingData, record.line};
                return result;
            }
        }
        std::memcpy(bytes + offset, data, record.size);
        filledEnd = std::max(filledEnd, end);
    }
    result.image.startAddress = m_lowest;
    result.image.bytes = std::move(flat);
    result.image.layout = std::move(layout);
    return result;
}

QVector<RecordRun> runsToWrite(const ImageLayout &layout)
{
    if (layout.covered.isEmpty())
        return layout.runs;
    const QVector<Span> fresh = uncovered(layout);
    QVector<RecordRun> runs;
    runs.reserve(layout.runs.size() + fresh.size());
    int next = 0;
    const auto addFreshBefore = [&](quint64 offset) {
        for (; next < fresh.size() && fresh.at(next).begin < offset; ++next) {
            const Span &span = fresh.at(next);
            runs.append(
                {quint32(span.begin), quint32(span.end - span.begin), quint32(layout.recordSize)});
        }
    };
    for (const RecordRun &run : layout.runs) {
        addFreshBefore(run.offset);
        runs.append(run);
    }
    addFreshBefore(0x100000000ull);
    return runs;
}

qint64 runBytes(const QVector<RecordRun> &runs)
{
    qint64 total = 0;
    for (const RecordRun &run : runs)
        total += run.size;
    return total;
}
