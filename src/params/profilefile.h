#pragma once

#include <QByteArray>
#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ProfileParse;

// A profile (INI) file, read and written as the Windows profile routines do, so that the
// parameter files users already have keep every byte that a write does not change.
// The file is parsed on the first read and that parse serves every later read of this
// object; make a new object to see the file as it is now. Writes are gathered in memory
// and written out together by commit().
class ProfileFile
{
public:
    explicit ProfileFile(const QString &path);
    // A file at path that starts from the given content instead of what is on disk there:
    // a commit writes the content with the gathered changes to path in one go.
    ProfileFile(const QString &path, const QByteArray &content);
    QString path() const;

    // The value of key in section as raw bytes (the caller decodes UTF-8), cut to its first
    // maxLength bytes even inside a multi-byte character; empty when file, section or key
    // is absent. Blanks around the names are ignored; names match without regard to case.
    QByteArray readProfileString(const QByteArray &section, const QByteArray &key,
                                 int maxLength = 260) const;
    // What readProfileString gives for each of several keys of one section, decoded as
    // UTF-8, with the section found once.
    QVector<QString> readProfileTexts(const QByteArray &section, const QVector<QByteArray> &keys,
                                      int maxLength = 260) const;
    // The number of distinct sections, counting those that gathered writes would add.
    int sectionCount() const;

    // Gathers one write; no I/O. Later reads on this object see it. Refuses (false) a
    // section, key or value holding a line break, a key holding '=' or starting with ';'
    // or '[', and a section holding ']': none of them could be read back as written.
    bool setValue(const QByteArray &section, const QByteArray &key, const QByteArray &value);
    // Writes every gathered change at once through QSaveFile: true when they landed; false
    // (the file left as it was, errorString() set, the changes still gathered) when not.
    // Nothing gathered: true, no write.
    bool commit();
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
    // Shared between copies: it never changes once made; a commit replaces it.
    mutable QSharedPointer<const ProfileParse> m_parse;
    mutable QString m_readError;         // set when the file exists but could not be read
    QVector<Write> m_writes;             // one per section and key, in first-written order
    QHash<QByteArray, int> m_writeIndex; // lower-case "section\nkey" -> index in m_writes
    QString m_error;
};

// The number syntax applied to a value read with maximum length 260 and decoded as UTF-8:
// optional blanks, "0x"/"0X" + hex digits or decimal digits, one unsigned 32-bit number;
// anything else reads as 0.
quint32 readProfileNumber(const ProfileFile &file, const QString &section, const QString &key);
