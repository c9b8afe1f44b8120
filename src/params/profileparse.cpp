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

ProfileName trimmed(const char *begin, const char *end)
{
    while (begin < end && isBlank(*begin))
        ++begin;
    while (end > begin && isBlank(end[-1]))
        --end;
    return ProfileName{begin, static_cast<int>(end - begin)};
}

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

ProfileParse::ProfileParse(const QByteArray &bytes) : data(bytes)
{
    const char *const begin = data.constData();
    const char *const end = begin + data.size();
    if (data.startsWith("\xEF\xBB\xBF"))
        bodyStart = 3;
    // Most lines of a parameter file are key lines of about twenty bytes, in sections of
    // about ten keys.
    keys.reserve(data.size() / 16);
    sectionIndex.reserve(data.size() / 128);

    // The next LF and the next CR at or after the line being read (end when there is
    // none), each looked for again only once passed, so that a file that uses just one of
    // them is not searched to its end for the other on every line.
    const auto next = [end](const char *from, char c) {
        const auto *found = static_cast<const char *>(std::memchr(from, c, end - from));
        return found ? found : end;
    };
    const char *nextLf = nullptr;
    const char *nextCr = nullptr;

    int current = -1; // the section whose keys are being gathered; -1: none or a repeat
    for (const char *p = begin + bodyStart; p < end;) {
        const char *const lineStart = p;
        if (nextLf < p)
            nextLf = next(p, '\n');
        if (nextCr < p)
            nextCr = next(p, '\r');
        const char *const lineEnd = std::min(nextLf, nextCr);
        const auto *equals = static_cast<const char *>(std::memchr(p, '=', lineEnd - p));
        p = lineEnd;
        if (p < end) {
            const bool crlf = *p == '\r' && p + 1 < end && p[1] == '\n';
            if (newline.isEmpty())
                newline = crlf ? QByteArray("\r\n") : QByteArray(1, *p);
            p += crlf ? 2 : 1;
        }

        const char *const text = trimmed(lineStart, lineEnd).data;
        if (text == lineEnd || *text == ';')
            continue;
        if (*text == '[') {
            const auto *close = static_cast<const char *>(std::memchr(text, ']', lineEnd - text));
            const ProfileName name = trimmed(text + 1, close ? close : lineEnd);
            // One lookup: a name seen before leaves the index as large as it was.
            const int known = sectionIndex.size();
            int &index = sectionIndex[name];
            current = -1;
            if (sectionIndex.size() != known) {
                current = index = sections.size();
                sections.append(
                    ProfileSection{keys.size(), 0, static_cast<int>(p - begin), p == lineEnd});
            }
            continue;
        }
        if (current < 0 || !equals)
            continue;
        const ProfileName value = readableValue(equals + 1, lineEnd);
        keys.append(ProfileKey{trimmed(text, equals), static_cast<int>(value.data - begin),
                               value.size, static_cast<int>(lineStart - begin),
                               static_cast<int>(lineEnd - begin)});
        ProfileSection &section = sections[current];
        ++section.keyCount;
        section.insertAt = static_cast<int>(p - begin);
        section.insertNeedsBreak = p == lineEnd;
    }
    if (newline.isEmpty())
        newline = QByteArray("\r\n");
}

const ProfileSection *ProfileParse::section(ProfileName name) const
{
    const auto found = sectionIndex.constFind(name);
    return found == sectionIndex.constEnd() ? nullptr : &sections[*found];
}

const ProfileKey *ProfileParse::key(const ProfileSection &section, ProfileName name) const
{
    const ProfileKey *const first = keys.constData() + section.firstKey;
    for (const ProfileKey *key = first; key != first + section.keyCount; ++key) {
        if (key->name == name)
            return key;
    }
    return nullptr;
}
