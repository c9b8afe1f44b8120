/*
 * Limits the size of files this process writes, or mounts a tmpfs of a fixed size, so that writes
 * fail as they would on a full disk. Each constructor saves what its destructor restores or
 * unmounts.
 */
#include "fulldisk.h"

#include <QFile>

#include <csignal>
#include <sys/mount.h>

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    getrlimit(RLIMIT_FSIZE, &m_previous);
    // SIGXFSZ is ignored before the limit drops, so a write past the limit returns an error
    // instead of ending the process.
    m_previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = m_previous;
    // Only the soft limit is lowered; the hard limit is unchanged, so the destructor may raise it
    // again.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    setrlimit(RLIMIT_FSIZE, &m_previous);
    std::signal(SIGXFSZ, m_previousHandler);
}

SmallDisk::SmallDisk(qint64 bytes)
{
    const QByteArray options = "size=" + QByteArray::number(bytes);
    // Mounting needs the right to mount; without it, m_mounted stays false and the test skips.
    m_mounted = m_dir.isValid() && ::mount("tmpfs", QFile::encodeName(m_dir.path()).constData(),
                                           "tmpfs", 0, options.constData()) == 0;
}

SmallDisk::~SmallDisk()
{
    // MNT_DETACH unmounts even while a file on the tmpfs is still open.
    if (m_mounted)
        ::umount2(QFile::encodeName(m_dir.path()).constData(), MNT_DETACH);
}

bool SmallDisk::fill(const QString &name) const
{
    QFile file(filePath(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray block(4096, 'f');
    // The write is unbuffered, so each block reaches the file system at once; the loop ends at the
    // first write that returns 0 or -1.
    while (file.write(block) > 0) {
    }
    return file.error() != QFileDevice::NoError;
}
