#pragma once

#include <QByteArray>
#include <QString>

// Why a whole-file read or write did not happen. The callers word it for their readers
// (the window in Chinese, a command-line tool in English), so there is no text here.
enum class FileProblem
{
    None,
    DoesNotExist,
    NotRegularFile, // a folder, FIFO, device or socket: refused before it is read
    TooLarge,       // larger than the cap the reader gave
    CannotOpen,
    ReadFailed,   // a read that failed, or gave fewer or more bytes than the file's size
    Utf16,        // a parameter file in UTF-16, which would read as holding nothing
    WriteFailed,  // a write, the sync to disk or the final rename failed
    SymbolicLink, // a name Torvane made for a write is a symbolic link, dangling or not
    OtherBytes    // an earlier file holds other bytes, and was not to be replaced
};

// What came of a read or write: the problem's kind and, where the system gave one, its
// own reason ("No space left on device"); empty where it gave none.
struct FileStatus
{
    FileProblem problem = FileProblem::None;
    QString errorString;

    bool ok() const { return problem == FileProblem::None; }
};

struct FileContent
{
    QByteArray bytes; // empty unless status.ok()
    FileStatus status;
};

// Reads the whole regular file at path, of at most maxSize bytes (below 2 GiB, what one
// QByteArray holds). A folder, FIFO, device or socket is refused without being opened in a
// way that could block, a larger file without being read. Memory: the file's size.
FileContent readWholeFile(const QString &path, qint64 maxSize);

// Writes bytes as the whole file at path through QSaveFile: an earlier file there is
// replaced only once every byte has landed and reached the disk, and is left byte for byte
// as it was otherwise. A new file is created, even from no bytes.
FileStatus writeWholeFile(const QString &path, const QByteArray &bytes);
