/*
 * Turns decoded data records into a flat image and a layout of record runs, and later merges
 * covered ranges into the runs to be written. ImageAssembler works in one of two modes. Ascending
 * copies each record straight into the flat buffer and keeps only sizes and the starts of
 * contiguous stretches. Any stores every record with its data and line, then sorts them, checks
 * overlaps and flattens them in finish. finish must come after the last add, and it groups the
 * records into runs.
 */
#include "recordassembly.h"

#include <cstring>

namespace {
struct Span
{
    // Half-open [begin, end), 64-bit so that an end of exactly 2^32 fits.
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
        // Touching spans join as well: [0,16) and [16,32) become [0,32).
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
        // Both lists are sorted, so h only moves forward: held spans ending before this covered
        // span are never needed again.
        while (h < held.size() && held.at(h).end <= span.begin)
            ++h;
        quint64 from = span.begin;
        // Emits the gaps between the held spans overlapping this one: covered [0,40) with held
        // [8,16) and [24,32) yields [0,8), [16,24) and [32,40).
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

ImageAssembler::ImageAssembler(qsizetype fileSize, Order order) : m_order(order)
{
    // Reserved, not touched: a data byte takes two characters of text at least, a record
    // eleven.
    if (order == Order::Ascending) {
        m_flat.reserve(int(std::min<qsizetype>(fileSize / 2, maxImageSpan)));
        m_sizes.reserve(int(fileSize / 11));
    } else {
        m_data.reserve(int(fileSize / 2));
        m_records.reserve(int(fileSize / 11));
    }
}

ImageAssembler::Added ImageAssembler::add(quint64 address, const quint8 *data, int size, int line)
{
    // Empty records are accepted without moving the lowest address, the highest end or the count.
    if (size == 0)
        return Added::Yes;
    // In Ascending order a record must start at or after the previous end; the first record is
    // always accepted.
    if (m_order == Order::Ascending && m_count > 0 && address < m_highestEnd)
        return Added::OutOfOrder;
    const quint64 end = address + quint64(size);
    // 0xFFFFFFF8 with 16 bytes ends at 0x100000008, past 4 GiB.
    if (end > 0x100000000ull) {
        m_error = {ImageReadProblem::AddressOverflow, line};
        return Added::Refused;
    }
    const auto lowest = std::min(m_lowest, quint32(address));
    const auto highestEnd = std::max(m_highestEnd, end);
    // The span includes gaps: data at 0 and at 0x08000000 spans more than 128 MiB and is refused,
    // however few bytes there are.
    if (highestEnd - lowest > maxImageSpan) {
        m_error = {ImageReadProblem::ImageTooLarge, line};
        return Added::Refused;
    }
    // Compares the 64 KiB blocks of the first and last byte: 0xFFF8 with 16 bytes ends in 0x10007,
    // block 0 against block 1.
    if ((address >> 16) != ((end - 1) >> 16))
        m_crosses64K = true;
    // The largest record becomes the layout's record size in finish.
    m_largest = std::max(m_largest, quint32(size));

    if (m_order == Order::Ascending) {
        // A stretch starts at the first record and after every gap; a record that starts at the
        // previous end only adds its size.
        if (m_count == 0 || address != m_highestEnd)
            m_stretches.append({quint32(address), m_count});
        const int gapStart = m_flat.size();
        const int offset = int(address - lowest);
        m_flat.resize(offset + size);
        // The bytes between the old end and this record's offset are a gap and are filled with
        // 0xFF; a contiguous record leaves a gap of zero bytes.
        std::memset(m_flat.data() + gapStart, 0xFF, size_t(offset - gapStart));
        std::memcpy(m_flat.data() + offset, data, size_t(size));
        // Sizes up to 255 fit one char; forEachRecord reads them back as quint8.
        m_sizes.append(char(size));
    } else {
        // Keeps the address, size, place in m_data and line of each record, for sorting and
        // conflict reports in flattenAnyOrder.
        m_records.append({quint32(address), quint32(size), quint32(m_data.size()), line});
        m_data.append(reinterpret_cast<const char *>(data), size);
    }
    m_lowest = lowest;
    m_highestEnd = highestEnd;
    ++m_count;
    return Added::Yes;
}

template <typename Visit> void ImageAssembler::forEachRecord(Visit visit) const
{
    if (m_order == Order::Any) {
        for (const Record &record : m_records)
            visit(record.address, record.size);
        return;
    }
    const auto *sizes = reinterpret_cast<const quint8 *>(m_sizes.constData());
    // Rebuilds addresses from the stretches: the records in a stretch follow one another, so the
    // address advances by each size.
    for (int s = 0; s < m_stretches.size(); ++s) {
        // A stretch ends where the next one begins; the last ends at m_count.
        const int last = s + 1 < m_stretches.size() ? m_stretches.at(s + 1).firstRecord : m_count;
        quint32 address = m_stretches.at(s).address;
        for (int r = m_stretches.at(s).firstRecord; r < last; ++r) {
            visit(address, quint32(sizes[r]));
            address += sizes[r];
        }
    }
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
    forEachRecord([&](quint32 address, quint32 size) {
        const quint32 full = fullSize(address);
        // A record joins the run only where a write of the run would put it, so the
        // write gives the file's records back whatever rule the tool followed.
        if (!layout.runs.isEmpty() && address == runEnd && lastFull && size <= full) {
            layout.runs.last().size += size;
            // Sizes 16, 16, 8 join one run; a 16 that follows the short 8 starts a new run.
            lastFull = size == full;
        } else {
            // A run's first record may be short (aligned ones follow); the write repeats it.
            layout.runs.append({address - m_lowest, size, size});
            lastFull = true;
        }
        runEnd = quint64(address) + size;
    });
}

ImageReadResult ImageAssembler::finish(ImageFormat format, ImageLayout layout)
{
    ImageReadResult result;
    result.image.format = format;
    if (m_count > 0) {
        // Set before findRuns, which reads it; with no records the layout keeps its default record
        // size and startAddress stays 0.
        layout.recordSize = int(m_largest);
        findRuns(layout, format == ImageFormat::IntelHex && layout.cutAt64K);
        result.image.startAddress = m_lowest;
    }
    result.image.layout = std::move(layout);
    // Ascending has flattened as it went; Any still has to sort the records and check overlaps.
    if (m_order == Order::Ascending) {
        result.image.bytes = std::move(m_flat);
        return result;
    }
    return flattenAnyOrder(std::move(result));
}

ImageReadResult ImageAssembler::flattenAnyOrder(ImageReadResult result)
{
    // stable_sort keeps file order among records at the same address, so a conflict names the
    // later line.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const Record &a, const Record &b) { return a.address < b.address; });
    QByteArray flat(int(m_highestEnd - std::min<quint64>(m_lowest, m_highestEnd)), '\xFF');
    char *bytes = flat.data();
    quint64 filledEnd = m_lowest;
    for (const Record &record : qAsConst(m_records)) {
        const char *data = m_data.constData() + record.dataOffset;
        const quint32 offset = record.address - m_lowest;
        const quint64 end = quint64(record.address) + record.size;
        // filledEnd is the furthest byte written so far. Only the overlap with earlier data must
        // match: [0,16) followed by [8,24) compares 8 bytes.
        if (record.address < filledEnd) {
            const auto overlap = size_t(std::min(filledEnd, end) - record.address);
            if (std::memcmp(bytes + offset, data, overlap) != 0)
                return failedRead({ImageReadProblem::ConflictingData, record.line});
        }
        std::memcpy(bytes + offset, data, record.size);
        filledEnd = std::max(filledEnd, end);
    }
    result.image.bytes = std::move(flat);
    return result;
}

QVector<RecordRun> runsToWrite(const ImageLayout &layout)
{
    // With nothing covered, the runs read from the file are written as they are.
    if (layout.covered.isEmpty())
        return layout.runs;
    const QVector<Span> fresh = uncovered(layout);
    QVector<RecordRun> runs;
    runs.reserve(layout.runs.size() + fresh.size());
    int next = 0;
    // Inserts the fresh spans that begin before offset, in address order, each with a full-size
    // first record.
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
    // No offset reaches 2^32, so this adds every span left after the last run.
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
