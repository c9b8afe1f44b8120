#include "profileparse.h"

#include <algorithm>
#include <cstring>

namespace {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\v';
}

inline uchar folded(char c)
{
    const auto u = static_cast<uchar>(c);
    return u >= 'A' && u <= 'Z' ? u + ('a' - 'A') : u;
}

const char *skipBlanks(const char *begin, const char *end)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    return begin;
}

ProfileName trimmed(const char *begin, const char *end)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    return ProfileName{begin, static_cast<int>(end - begin)};
}

// One line of a stretch of the file: its text without the line ending, and where the line
// after it starts.
struct Line
{
    const char *start = nullptr;
    const char *end = nullptr;
    const char *next = nullptr;
};

// The lines of a stretch of the file, ended by LF, CR or CRLF.
class Lines
{
public:
    Lines(const char *begin, const char *end)
        : m_at(begin), m_end(end), m_nextLf(find(begin, '\n')), m_nextCr(find(begin, '\r'))
    {}

    bool next(Line &line)
    {
        if (m_at >= m_end)
            return false;
        // Each of LF and CR is looked for again only once passed, so that a file that uses
        // just one of them is not searched to its end for the other on every line.
        if (m_nextLf < m_at)
            m_nextLf = find(m_at, '\n');
        if (m_nextCr < m_at)
            m_nextCr = find(m_at, '\r');
        line.start = m_at;
        line.end = std::min(m_nextLf, m_nextCr);
        m_at = line.end;
        if (m_at < m_end)
            m_at += *m_at == '\r' && m_at + 1 < m_end && m_at[1] == '\n' ? 2 : 1;
        line.next = m_at;
        return true;
    }

private:
    const char *find(const char *from, char c) const
    {
        const auto *found = static_cast<const char *>(std::memchr(from, c, m_end - from));
        return found ? found : m_end;
    }

    const char *m_at;
    const char *const m_end;
    const char *m_nextLf;
    const char *m_nextCr;
};

} // namespace

bool operator==(ProfileName a, ProfileName b)
{
    if (a.size != b.size)
        return false;
    for (int i = 0; i < a.size; ++i) {
        if (folded(a.data[i]) != folded(b.data[i]))
            return false;
    }
    return true;
}

uint qHash(ProfileName name, uint seed)
{
    // FNV-1a over the folded bytes, so that names equal without regard to case hash alike.
    uint hash = 2166136261u ^ seed;
    for (int i = 0; i < name.size; ++i)
        hash = (hash ^ folded(name.data[i])) * 16777619u;
    return hash;
}

ProfileName trimmedName(const QByteArray &text)
{
    return trimmed(text.constData(), text.constData() + text.size());
}

QByteArray lowerCase(ProfileName name)
{
    QByteArray lower(name.size, Qt::Uninitialized);
    for (int i = 0; i < name.size; ++i)
        lower[i] = static_cast<char>(folded(name.data[i]));
    return lower;
}

ProfileName readableValue(const char *begin, const char *end)
{
    ProfileName value = trimmed(begin, end);
    if (value.size >= 2) {
        const char first = value.data[0];
        if ((first == '"' || first == '\'') && value.data[value.size - 1] == first)
            return ProfileName{value.data + 1, value.size - 2};
    }
    return value;
}

struct ProfileParse::KeyLine
{
    ProfileName name;
    const char *equals;
    Line line;
};

ProfileParse::ProfileParse(const QByteArray &bytes)
    : data(bytes), table(16, -1), slotShift(32 - 4), seed(static_cast<uint>(qGlobalQHashSeed()))
{
    const char *const begin = data.constData();
    const char *const end = begin + data.size();
    if (data.startsWith("\xEF\xBB\xBF"))
        bodyStart = 3;

    int open = -1; // the section whose body is being read; none in a repeat
    Lines lines(begin + bodyStart, end);
    for (Line line; lines.next(line);) {
        if (newline.isEmpty() && line.next != line.end)
            newline = QByteArray(line.end, static_cast<int>(line.next - line.end));
        const char *const text = skipBlanks(line.start, line.end);
        if (text == line.end || *text != '[')
            continue;
        if (open >= 0)
            sections[open].bodyEnd = static_cast<int>(line.start - begin);
        open = -1;
        const auto *close = static_cast<const char *>(std::memchr(text, ']', line.end - text));
        const ProfileName found = trimmed(text + 1, close ? close : line.end);
        const uint foundHash = hash(found);
        uint slot = slotOf(found, foundHash);
        if (table.at(slot) >= 0)
            continue;
        if (2 * (sections.size() + 1) > table.size()) {
            grow();
            slot = slotOf(found, foundHash);
        }
        open = table[slot] = sections.size();
        sections.append(ProfileSection{static_cast<int>(found.data - begin), found.size,
                                       static_cast<int>(line.next - begin), data.size(),
                                       foundHash});
    }
    if (newline.isEmpty())
        newline = QByteArray("\r\n");
}

ProfileName ProfileParse::name(const ProfileSection &section) const
{
    return ProfileName{data.constData() + section.nameStart, section.nameSize};
}

uint ProfileParse::hash(ProfileName name) const
{
    // The high bits of the hash times the golden ratio pick the slot: each of them depends on
    // every bit of the hash, where its low bits would depend only on the names' low bits.
    return qHash(name, seed) * 0x9E3779B9u;
}

// The slot that holds the section of the name, or the empty slot where it would go.
uint ProfileParse::slotOf(ProfileName name, uint hash) const
{
    const uint mask = static_cast<uint>(table.size()) - 1;
    for (uint slot = hash >> slotShift;; slot = (slot + 1) & mask) {
        const int index = table.at(slot);
        if (index < 0)
            return slot;
        const ProfileSection &section = sections.at(index);
        if (section.hash == hash && this->name(section) == name)
            return slot;
    }
}

void ProfileParse::grow()
{
    table = QVector<int>(2 * table.size(), -1);
    --slotShift;
    const uint mask = static_cast<uint>(table.size()) - 1;
    for (int index = 0; index < sections.size(); ++index) {
        // Names are distinct: the first empty slot is the one.
        uint slot = sections.at(index).hash >> slotShift;
        while (table.at(slot) >= 0)
            slot = (slot + 1) & mask;
        table[slot] = index;
    }
}

const ProfileSection *ProfileParse::section(ProfileName name) const
{
    const int index = table.at(slotOf(name, hash(name)));
    return index < 0 ? nullptr : &sections.at(index);
}

// Calls visit with each key line of the section in file order, until it returns false.
template <typename Visit>
void ProfileParse::forEachKey(const ProfileSection &section, Visit visit) const
{
    const char *const begin = data.constData();
    Lines lines(begin + section.bodyStart, begin + section.bodyEnd);
    for (Line line; lines.next(line);) {
        // A body holds no header line: the next one ends it.
        const char *const text = skipBlanks(line.start, line.end);
        if (text == line.end || *text == ';')
            continue;
        const auto *equals = static_cast<const char *>(std::memchr(text, '=', line.end - text));
        if (equals && !visit(KeyLine{trimmed(text, equals), equals, line}))
            return;
    }
}

std::optional<ProfileKey> ProfileParse::key(const ProfileSection &section, ProfileName name) const
{
    std::optional<ProfileKey> found;
    forEachKey(section, [&](const KeyLine &key) {
        if (!(key.name == name))
            return true;
        const char *const begin = data.constData();
        found = ProfileKey{key.name, readableValue(key.equals + 1, key.line.end),
                           static_cast<int>(key.line.start - begin),
                           static_cast<int>(key.line.end - begin)};
        return false;
    });
    return found;
}

QVector<ProfileName> ProfileParse::values(const ProfileSection &section,
                                          const QVector<ProfileName> &names) const
{
    QVector<ProfileName> values(names.size());
    int missing = names.size();
    forEachKey(section, [&](const KeyLine &key) {
        for (int i = 0; i < names.size(); ++i) {
            if (!values.at(i).data && key.name == names.at(i)) {
                values[i] = readableValue(key.equals + 1, key.line.end);
                --missing;
            }
        }
        return missing > 0;
    });
    return values;
}

ProfileInsert ProfileParse::insertPoint(const ProfileSection &section) const
{
    const char *after = data.constData() + section.bodyStart;
    forEachKey(section, [&after](const KeyLine &key) {
        after = key.line.next;
        return true;
    });
    // Anywhere but at the start of a line, the last line ends the file unterminated.
    const bool needsBreak = after[-1] != '\n' && after[-1] != '\r';
    return ProfileInsert{static_cast<int>(after - data.constData()), needsBreak};
}
