#pragma once

#include <QByteArray>
#include <QVector>

#include <optional>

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

// One key line of a section, as a lookup finds it.
struct ProfileKey
{
    ProfileName name;
    ProfileName value; // the readable value
    int lineStart = 0; // the line without its line ending: what a write replaces
    int lineEnd = 0;
};

// The first section of a name; later sections of the same name are never searched. Its
// body is the lines after its header, up to the next header of any name.
struct ProfileSection
{
    int nameStart = 0;
    int nameSize = 0;
    int bodyStart = 0;
    int bodyEnd = 0;
    uint hash = 0; // of the name, so that a lookup reads another name only when they match
};

// Where a new key line of a section goes: just after the section's last key line, or after
// its header when it has none. needsBreak: that line ends the file unterminated.
struct ProfileInsert
{
    int at = 0;
    bool needsBreak = false;
};

// A profile file taken apart in one pass. Only the sections are indexed, by a table of
// 4-byte slots; a section's keys are found by reading its few lines when asked for. Names
// and values stay in the file's bytes, so the memory beyond them grows with the number of
// sections alone (about 30 bytes each), and reading a key allocates nothing but its result.
class ProfileParse
{
public:
    explicit ProfileParse(const QByteArray &bytes);
    ProfileParse(const ProfileParse &) = delete;
    ProfileParse &operator=(const ProfileParse &) = delete;

    const ProfileSection *section(ProfileName name) const;
    // The first key of the name in the section.
    std::optional<ProfileKey> key(const ProfileSection &section, ProfileName name) const;
    // The value of the first key of each name, found in one pass over the section; a name
    // without a key gives a value whose data is null.
    QVector<ProfileName> values(const ProfileSection &section,
                                const QVector<ProfileName> &names) const;
    ProfileInsert insertPoint(const ProfileSection &section) const;
    int sectionCount() const { return sections.size(); }

    const QByteArray data;
    int bodyStart = 0;  // past a UTF-8 byte-order mark
    QByteArray newline; // the first line ending of the file; CRLF when it has none

private:
    struct KeyLine;
    template <typename Visit> void forEachKey(const ProfileSection &section, Visit visit) const;

    ProfileName name(const ProfileSection &section) const;
    uint hash(ProfileName name) const;
    uint slotOf(ProfileName name, uint hash) const;
    void grow();

    QVector<ProfileSection> sections;
    // Open addressing with linear probing: each slot holds an index into sections, or -1.
    // A power of two in size and at most half full.
    QVector<int> table;
    int slotShift = 0; // 32 minus the bits of a slot number
    uint seed = 0;
};

Q_DECLARE_TYPEINFO(ProfileName, Q_PRIMITIVE_TYPE);
Q_DECLARE_TYPEINFO(ProfileSection, Q_PRIMITIVE_TYPE);
