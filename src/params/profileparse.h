#pragma once

#include <QByteArray>
#include <QHash>
#include <QVector>

// A section or key name, pointing into bytes it does not own. Names compare and hash
// without regard to ASCII letter case, as profile files match them.
struct ProfileName
{
    const char *data = nullptr;
    int size = 0;
};
bool operator==(ProfileName a, ProfileName b);
uint qHash(ProfileName name, uint seed = 0);

// The name with blanks (space, tab, vertical tab) trimmed from both ends.
ProfileName trimmedName(const QByteArray &text);
// The name with ASCII letters in lower case, the only folding names get.
QByteArray lowerCase(ProfileName name);
// A value as a read returns it: trimmed, then one outer pair of matching quotes removed.
ProfileName readableValue(const char *begin, const char *end);

// One key line of a searched section.
struct ProfileKey
{
    ProfileName name;
    int valueStart = 0; // the readable value, within the file's bytes
    int valueSize = 0;
    int lineStart = 0; // the line without its line ending: what a write replaces
    int lineEnd = 0;
};

// The first section of a name; later sections of the same name are never searched.
struct ProfileSection
{
    int firstKey = 0; // its keys, in file order, in ProfileParse::keys
    int keyCount = 0;
    // Where a new key line goes: just after the section's last key line, or after its
    // header when it has none. insertNeedsBreak: that line ends the file unterminated.
    int insertAt = 0;
    bool insertNeedsBreak = false;
};

// A profile file taken apart in one pass. Names and values stay in the file's bytes and
// are referred to by position, so reading a key allocates nothing but its result.
class ProfileParse
{
public:
    explicit ProfileParse(const QByteArray &bytes);
    ProfileParse(const ProfileParse &) = delete;
    ProfileParse &operator=(const ProfileParse &) = delete;

    const ProfileSection *section(ProfileName name) const;
    // The first key of the name in the section.
    const ProfileKey *key(const ProfileSection &section, ProfileName name) const;
    int sectionCount() const { return sections.size(); }

    const QByteArray data;
    int bodyStart = 0;  // past a UTF-8 byte-order mark
    QByteArray newline; // the first line ending of the file; CRLF when it has none

private:
    QVector<ProfileSection> sections;
    QVector<ProfileKey> keys;
    QHash<ProfileName, int> sectionIndex; // names point into data
};

Q_DECLARE_TYPEINFO(ProfileName, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(ProfileKey, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(ProfileSection, Q_PRIMITIVE_TYPE);
