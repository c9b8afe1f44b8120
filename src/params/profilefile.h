#pragma once

#include "fileaccess.h"

#include <QByteArray>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ProfileParse;

// The largest parameter file read: far beyond any real one (the largest project a file can
// describe, about 2,000 parameters, takes some 400 KiB), and small enough that a wrong
// pick cannot exhaust the memory.
constexpr qint64 maxParameterFileSize = qint64(64) * 1024 * 1024;

// A parameter file's bytes, read with the checks every read of one gets: a regular file
// (readWholeFile) of at most maxParameterFileSize bytes, refused as Utf16 when it starts
// with a UTF-16 byte-order mark or holds a NUL byte, since it would read as holding
// nothing. Stray bytes that are not UTF-8 are kept; they show as replacement characters.
FileContent readParameterFileBytes(const QString &path);

// A profile (INI) file, read and written as the Windows profile routines do, so that the
// parameter files users already have keep every byte that a write does not change.
// The file is read (readParameterFileBytes) and parsed on the first read, and that parse
// serves every later read of this object; make a new object to see the file as it is now.
// A file that is missing or cannot be read reads as empty. Writes are gathered in memory
// and written out together by commit().
class ProfileFile
{
public:
    explicit ProfileFile(const QString &path);
    // A file at path that starts from the given content instead of what is on disk there:
    // a commit writes the content with the gathered changes to path in one go.
    ProfileFile(const QString &path, const QByteArray &content);
    QString path() const;

    // Why the file could not be read (reading it first if no read has yet): None when it
    // was read, or the content was given; DoesNotExist when there is no file, which a
    // commit creates; any other problem keeps a commit from replacing the file.
    FileStatus readProblem() const;

    // The value of key in section as raw bytes (the caller decodes UTF-8), cut to its first
    // maxLength bytes even inside a multi-byte character; empty when file, section or key
    // is absent. Blanks around the names are ignored; names match without regard to case.
    QByteArray readProfileString(const QByteArray &section, const QByteArray &key,
                                 int maxLength = 260) const;
    // What readProfileString gives for each of several keys of one section, decoded as
    // UTF-8, with the section found once.
    QVector<QString> readProfileTexts(const QByteArray &section, const QVector<QByteArray> &keys,
                                      int maxLength = 260) const;
    // Whether the file has the section.
    bool hasSection(const QByteArray &section) const;
    // Whether the section holds the key, even with an empty value.
    bool hasKey(const QByteArray &section, const QByteArray &key) const;
    // The number of distinct sections, counting those that gathered writes would add.
    int sectionCount() const;

    // Gathers one write; no I/O. Later reads on this object see it. Refuses (false) a
    // section, key or value holding a line break, a key holding '=' or starting with ';'
    // or '[', and a section holding ']': none of them could be read back as written.
    bool setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);
    // The bytes a commit would write now.
    QByteArray contentToWrite() const;
    // Writes the file with every gathered change at once (writeWholeFile), even with none
    // gathered: a missing file is created. A file at path that exists and cannot be read
    // (read as this object read it, or checked now when it was given its content) is
    // never replaced. True when the file landed; false (the file left as it was,
    // commitProblem() and errorString() set, the changes still gathered) when not.
    bool commit();
    // Why the last commit failed: the read problem of the file it would have replaced, or
    // the write's (CannotOpen, NotRegularFile, WriteFailed); None after a success.
    FileStatus commitProblem() const;
    // The system's reason for the last failed commit, where it gave one ("No space left on
    // device"), or why setValue refused a write.
    QString errorString() const;

    // setValue then commit; the result says whether the value landed.
    bool writeProfileString(const QByteArray &section, const QByteArray &key,
                            const QByteArray &value);
    // Writes the text of "%d".
    bool writeProfileInt(const QByteArray &section, const QByteArray &key, qint32 value);

private:
    struct Write
    {
        QByteArray section; // trimmed, spelled as first written
        QByteArray key;
        QByteArray value;
    };

    const ProfileParse &parse() const;
    QByteArray withWrites(const ProfileParse &parse) const;

    QString m_path;
    bool m_contentGiven = false;
    // Shared between copies: it never changes once made; a commit replaces it.
    mutable QSharedPointer<const ProfileParse> m_parse;
    mutable FileStatus m_readProblem;
    QVector<Write> m_writes;             // one per section and key, in first-written order
    QHash<QByteArray, int> m_writeIndex; // lower-case "section\nkey" -> index in m_writes
    FileStatus m_commitProblem;
    QString m_error;
};

// The number syntax applied to a value read with maximum length 260 and decoded as UTF-8:
// optional blanks, "0x"/"0X" + hex digits or decimal digits, one unsigned 32-bit number;
// anything else reads as 0.
quint32 readProfileNumber(const ProfileFile &file, const QString &section, const QString &key);
