/*
 * Joins a profile file's parse, read once on first use and shared between copies, with an
 * in-memory list of gathered writes; reads look in the writes first and the parse second. setValue
 * keeps one write per section and key, matched without regard to case. withWrites splices the
 * writes into the parsed bytes in one pass: it replaces existing key lines, inserts new keys at
 * their section's insert point and appends new sections at the end. commit checks that the file on
 * disk may be replaced, writes the spliced bytes and, on success, drops the parse and the writes
 * so that the next read loads the file anew.
 */
#include "profilefile.h"

#include "profileparse.h"
#include "valuetext.h"

#include <QMap>
#include <QSet>

namespace {

bool holdsLineBreak(const QByteArray &text)
{
    return text.contains('\n') || text.contains('\r');
}

// Gathered writes are found by both names, folded as the file's names are matched.
QByteArray writeId(ProfileName section, ProfileName key)
{
    // setValue refuses line breaks in names, so no two different section and key pairs it accepts
    // can join into the same id.
    return lowerCase(section) + '\n' + lowerCase(key);
}

QByteArray toByteArray(ProfileName name)
{
    return QByteArray(name.data, name.size);
}

// UTF-16 starts with its byte-order mark, or holds NUL bytes even without one (every other
// byte of ASCII text); UTF-8 text never holds a NUL byte.
bool isUtf16(const QByteArray &bytes)
{
    return bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0');
}

bool canBeReplaced(const FileStatus &read)
{
    // A missing file may be created. Any other read problem, such as Utf16, TooLarge or
    // ReadFailed, stops a commit, so bytes that could not be read are never overwritten.
    return read.ok() || read.problem == FileProblem::DoesNotExist;
}

} // namespace

FileContent readParameterFileBytes(const QString &path)
{
    FileContent content = readWholeFile(path, maxParameterFileSize);
    if (content.status.ok() && isUtf16(content.bytes))
        return FileContent{QByteArray(), FileStatus{FileProblem::Utf16, QString()}};
    return content;
}

ProfileFile::ProfileFile(const QString &path) : m_path(path) {}

// The given content is parsed at once, so parse() never reads the disk and m_readProblem stays
// None.
ProfileFile::ProfileFile(const QString &path, const QByteArray &content)
    : m_path(path), m_contentGiven(true),
      m_parse(QSharedPointer<const ProfileParse>::create(content))
{}

QString ProfileFile::path() const
{
    return m_path;
}

const ProfileParse &ProfileFile::parse() const
{
    // Even a failed read builds a parse, from empty bytes, so a missing or unreadable file reads
    // as empty. The status is kept in the mutable field for readProblem and commit.
    if (!m_parse) {
        const FileContent content = readParameterFileBytes(m_path);
        m_readProblem = content.status;
        m_parse = QSharedPointer<const ProfileParse>::create(content.bytes);
    }
    return *m_parse;
}

FileStatus ProfileFile::readProblem() const
{
    // Called only for its side effect of filling m_readProblem.
    parse();
    return m_readProblem;
}

QByteArray ProfileFile::readProfileString(const QByteArray &section, const QByteArray &key,
                                          int maxLength) const
{
    const ProfileName sectionName = trimmedName(section);
    const ProfileName keyName = trimmedName(key);
    ProfileName value;
    // With no writes gathered, the usual case while loading, the id is not built at all.
    const auto written = m_writes.isEmpty() ? m_writeIndex.constEnd()
                                            : m_writeIndex.constFind(writeId(sectionName, keyName));
    // A gathered write shadows the file's value, so reads after setValue see the new text before
    // any commit.
    if (written != m_writeIndex.constEnd()) {
        const QByteArray &text = m_writes.at(*written).value;
        value = readableValue(text.constData(), text.constData() + text.size());
    } else {
        const ProfileParse &parse = this->parse();
        const ProfileSection *const found = parse.section(sectionName);
        const std::optional<ProfileKey> foundKey =
            found ? parse.key(*found, keyName) : std::nullopt;
        if (!foundKey)
            return QByteArray();
        value = foundKey->value;
    }
    // qBound turns a negative maxLength into 0 and caps it at the value's size. For a 300-byte
    // value, maxLength 260 gives the first 260 bytes and INT_MAX gives all 300.
    return QByteArray(value.data, qBound(0, maxLength, value.size));
}

bool ProfileFile::hasSection(const QByteArray &section) const
{
    const ProfileName name = trimmedName(section);
    // A section that only a gathered write would add counts as present.
    for (const Write &write : m_writes) {
        if (trimmedName(write.section) == name)
            return true;
    }
    return parse().section(name) != nullptr;
}

bool ProfileFile::hasKey(const QByteArray &section, const QByteArray &key) const
{
    const ProfileName sectionName = trimmedName(section);
    const ProfileName keyName = trimmedName(key);
    if (m_writeIndex.contains(writeId(sectionName, keyName)))
        return true;
    const ProfileParse &parse = this->parse();
    const ProfileSection *const found = parse.section(sectionName);
    return found && parse.key(*found, keyName);
}

QVector<QString> ProfileFile::readProfileTexts(const QByteArray &section,
                                               const QVector<QByteArray> &keys, int maxLength) const
{
    QVector<QString> texts;
    texts.reserve(keys.size());
    // With writes gathered, each key goes through readProfileString so that the writes shadow the
    // file. Otherwise the section is found once and all names are looked up together.
    if (!m_writes.isEmpty()) {
        for (const QByteArray &key : keys)
            texts.append(QString::fromUtf8(readProfileString(section, key, maxLength)));
        return texts;
    }
    const ProfileParse &parse = this->parse();
    const ProfileSection *const found = parse.section(trimmedName(section));
    if (!found)
        return QVector<QString>(keys.size());
    QVector<ProfileName> names;
    names.reserve(keys.size());
    for (const QByteArray &key : keys)
        names.append(trimmedName(key));
    // A value with null data reads as an empty text.
    for (const ProfileName value : parse.values(*found, names))
        texts.append(value.data ? QString::fromUtf8(value.data, qBound(0, maxLength, value.size))
                                : QString());
    return texts;
}

int ProfileFile::sectionCount() const
{
    const ProfileParse &parse = this->parse();
    // New sections count once each by their lower-cased name: writes to "Param9" and "param9",
    // where neither exists, add 1.
    QSet<QByteArray> added;
    for (const Write &write : m_writes) {
        const ProfileName name = trimmedName(write.section);
        if (!parse.section(name))
            added.insert(lowerCase(name));
    }
    return parse.sectionCount() + added.size();
}

bool ProfileFile::setValue(const QByteArray &section, const QByteArray &key,
                           const QByteArray &value)
{
    const ProfileName sectionName = trimmedName(section);
    const ProfileName keyName = trimmedName(key);
    // An empty key gives '\0' here, which passes the checks below.
    const char keyStart = keyName.size > 0 ? keyName.data[0] : '\0';
    if (holdsLineBreak(section) || holdsLineBreak(key) || holdsLineBreak(value) ||
        section.contains(']') || key.contains('=') || keyStart == ';' || keyStart == '[') {
        m_error = QStringLiteral("The section, key or value cannot be written as one line of a "
                                 "profile file.");
        return false;
    }
    const QByteArray id = writeId(sectionName, keyName);
    const auto found = m_writeIndex.constFind(id);
    // A repeated write replaces only the value. The first spelling and the first-written position
    // stay.
    if (found != m_writeIndex.constEnd()) {
        m_writes[*found].value = value;
    } else {
        // The index is taken before the append, so it is the new entry's position.
        m_writeIndex.insert(id, m_writes.size());
        m_writes.append(Write{toByteArray(sectionName), toByteArray(keyName), value});
    }
    return true;
}

QByteArray ProfileFile::withWrites(const ProfileParse &parse) const
{
    // Changes to the file's lines, by byte position, so that the file is copied in one pass
    // however many there are.
    struct Splice
    {
        QByteArray inserted;
        int replacedEnd = -1;
        QByteArray replacement;
    };
    // A QMap keeps the splices in byte order, which the single copy pass below relies on.
    QMap<int, Splice> splices;
    QVector<QByteArray> newSections; // header and key lines, in first-written order
    QHash<QByteArray, int> newSectionIndex;
    const QByteArray &newline = parse.newline;

    for (const Write &write : m_writes) {
        const ProfileName sectionName = trimmedName(write.section);
        const ProfileSection *const section = parse.section(sectionName);
        // Keys of sections the file lacks are grouped under one header per lower-cased name,
        // spelled as first written, and appended at the end.
        if (!section) {
            const QByteArray id = lowerCase(sectionName);
            auto found = newSectionIndex.constFind(id);
            if (found == newSectionIndex.constEnd()) {
                found = newSectionIndex.insert(id, newSections.size());
                newSections.append('[' + write.section + ']' + newline);
            }
            newSections[*found] += write.key + '=' + write.value + newline;
        } else if (const auto key = parse.key(*section, trimmedName(write.key))) {
            Splice &splice = splices[key->lineStart];
            splice.replacedEnd = key->lineEnd;
            splice.replacement = toByteArray(key->name) + '=' + write.value;
        } else {
            // Several new keys for one section share one splice and keep their write order. The
            // line break is added only once, before the first of them.
            const ProfileInsert insert = parse.insertPoint(*section);
            Splice &splice = splices[insert.at];
            if (splice.inserted.isEmpty() && insert.needsBreak)
                splice.inserted = newline;
            splice.inserted += write.key + '=' + write.value + newline;
        }
    }

    const QByteArray &data = parse.data;
    QByteArray bytes;
    bytes.reserve(data.size() + 64 * m_writes.size());
    int copied = 0;
    // Each splice copies the bytes up to its position, adds its inserted text and then its
    // replacement. A splice at 10 replacing up to 18 copies bytes 0 to 9, and copying resumes at
    // 18.
    for (auto splice = splices.cbegin(); splice != splices.cend(); ++splice) {
        bytes.append(data.constData() + copied, splice.key() - copied);
        bytes += splice->inserted;
        copied = splice.key();
        if (splice->replacedEnd >= 0) {
            bytes += splice->replacement;
            copied = splice->replacedEnd;
        }
    }
    bytes.append(data.constData() + copied, data.size() - copied);
    if (!newSections.isEmpty()) {
        // New sections start on their own line. No break is added when nothing lies past
        // bodyStart, so an empty file gets no leading blank line.
        if (bytes.size() > parse.bodyStart && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
            bytes += newline;
        for (const QByteArray &section : qAsConst(newSections))
            bytes += section;
    }
    return bytes;
}

QByteArray ProfileFile::contentToWrite() const
{
    return withWrites(parse());
}

bool ProfileFile::commit()
{
    const ProfileParse &current = parse();
    // A file that cannot be read must not be replaced by what little is known of it. Given
    // content, the file at path is read now only to check that.
    m_commitProblem = m_contentGiven ? readParameterFileBytes(m_path).status : m_readProblem;
    // When the read problem is, for example, ReadFailed, the write is skipped and commit returns
    // false with that status.
    if (canBeReplaced(m_commitProblem))
        m_commitProblem = writeWholeFile(m_path, withWrites(current));
    m_error = m_commitProblem.errorString;
    // On failure the writes stay gathered, so the caller can try again.
    if (!m_commitProblem.ok())
        return false;
    // The next read takes the file as it now is on disk.
    m_parse.clear();
    // The object now reads from path, so later reads and commits see the file as written.
    m_contentGiven = false;
    m_writes.clear();
    m_writeIndex.clear();
    return true;
}

FileStatus ProfileFile::commitProblem() const
{
    return m_commitProblem;
}

QString ProfileFile::errorString() const
{
    return m_error;
}

bool ProfileFile::writeProfileString(const QByteArray &section, const QByteArray &key,
                                     const QByteArray &value)
{
    // When setValue refuses, commit is not tried: errorString holds the refusal, and commitProblem
    // is left from the previous commit.
    return setValue(section, key, value) && commit();
}

bool ProfileFile::writeProfileInt(const QByteArray &section, const QByteArray &key, qint32 value)
{
    return writeProfileString(section, key, QByteArray::number(value));
}

quint32 readProfileNumber(const ProfileFile &file, const QString &section, const QString &key)
{
    // 260 is readProfileString's default cut, so a longer value is parsed from its first 260
    // bytes.
    return parseUnsigned(
        QString::fromUtf8(file.readProfileString(section.toUtf8(), key.toUtf8(), 260)));
}
