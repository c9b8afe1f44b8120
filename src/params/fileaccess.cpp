#include "fileaccess.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

FileContent refused(FileProblem problem, const QString &errorString = QString())
{
    return FileContent{QByteArray(), FileStatus{problem, errorString}};
}

#ifdef Q_OS_UNIX
// Opens without blocking and checks what was opened: the path may have been given to a
// FIFO since it was checked, and opening a FIFO for reading waits for a writer.
FileStatus openRegularFile(QFile &file, qint64 *size)
{
    const int fd =
        ::open(QFile::encodeName(file.fileName()).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return {errno == ENOENT ? FileProblem::DoesNotExist : FileProblem::CannotOpen,
                qt_error_string(errno)};
    struct stat info;
    FileStatus status;
    if (::fstat(fd, &info) != 0)
        status = {FileProblem::CannotOpen, qt_error_string(errno)};
    else if (!S_ISREG(info.st_mode))
        status = {FileProblem::NotRegularFile, QString()};
    // Reads of a regular file wait as they should: some network file systems honour the flag.
    else if (::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0)
        status = {FileProblem::CannotOpen, qt_error_string(errno)};
    else if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                        QFileDevice::AutoCloseHandle))
        status = {FileProblem::CannotOpen, file.errorString()};
    if (!status.ok()) {
        ::close(fd);
        return status;
    }
    *size = info.st_size;
    return status;
}
#else
FileStatus openRegularFile(QFile &file, qint64 *size)
{
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {FileProblem::CannotOpen, file.errorString()};
    *size = file.size();
    return {};
}
#endif

// Reads the size bytes the file was found to hold, and makes sure that no more follow:
// a file that changes while it is read, or whose size says nothing of its content, is
// not read whole.
FileContent readExactly(QFile &file, qint64 size)
{
    QByteArray bytes(static_cast<int>(size), Qt::Uninitialized);
    qint64 done = 0;
    while (done < size) {
        const qint64 read = file.read(bytes.data() + done, size - done);
        if (read <= 0)
            return refused(FileProblem::ReadFailed, read < 0 ? file.errorString() : QString());
        done += read;
    }
    char more;
    const qint64 read = file.read(&more, 1);
    if (read != 0)
        return refused(FileProblem::ReadFailed, read < 0 ? file.errorString() : QString());
    return FileContent{bytes, FileStatus()};
}

} // namespace

FileContent readWholeFile(const QString &path, qint64 maxSize)
{
    Q_ASSERT(maxSize >= 0 && maxSize < std::numeric_limits<int>::max() - 1024);
    // Checked before it is opened: opening a FIFO waits, opening a device may act on it.
    const QFileInfo info(path);
    if (!info.exists())
        return refused(FileProblem::DoesNotExist);
    if (!info.isFile())
        return refused(FileProblem::NotRegularFile);
    if (info.size() > maxSize)
        return refused(FileProblem::TooLarge);

    QFile file(path);
    qint64 size = 0;
    const FileStatus opened = openRegularFile(file, &size);
    if (!opened.ok())
        return refused(opened.problem, opened.errorString);
    if (size > maxSize)
        return refused(FileProblem::TooLarge);
    return readExactly(file, size);
}

FileStatus writeWholeFile(const QString &path, const QByteArray &bytes)
{
    // A save would put a file in the place of a folder's entry for a FIFO or a device.
    const QFileInfo target(path);
    if (target.exists() && !target.isFile())
        return {FileProblem::NotRegularFile, QString()};

    QSaveFile file(path);
    // Unbuffered, so that each write reaches the file at once and reports its own failure:
    // Qt 5.15's commit() does not report a failed flush of its buffer, and renames what
    // landed (nothing, or a first block) over the earlier file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return {FileProblem::CannotOpen, file.errorString()};
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // A write cut short by a full disk is followed by one that fails with the reason.
        const qint64 written = file.write(data, left);
        if (written <= 0)
            return {FileProblem::WriteFailed, file.errorString()};
        data += written;
        left -= written;
    }
#ifdef Q_OS_UNIX
    // commit() syncs as well, but ignores a failure, such as the disk's I/O error. Its sync
    // then finds nothing to write, yet costs the disk's cache a flush: a few ms a file.
    if (::fdatasync(file.handle()) != 0 && errno != EINVAL)
        return {FileProblem::WriteFailed, qt_error_string(errno)};
#endif
    if (!file.commit())
        return {FileProblem::WriteFailed, file.errorString()};
    return {};
}
