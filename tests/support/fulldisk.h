#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

// Two ways to make the writes of a test fail as on a full disk.

// While it lives, writes that would make a file of this process larger than the limit
// fail with EFBIG ("File too large"), down the same path in the code as ENOSPC. SIGXFSZ,
// which would end the process, is ignored meanwhile. No mount needed.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_previous;
    void (*m_previousHandler)(int);
};

// A tmpfs of the given size, mounted on a temporary folder while it lives; where the test
// may not mount one, isMounted() is false and the test should skip.
class SmallDisk
{
public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    bool isMounted() const { return m_mounted; }
    QString filePath(const QString &name) const { return m_dir.filePath(name); }
    // Fills what room is left with a file of that name, so that the next block written fails.
    bool fill(const QString &name) const;

private:
    QTemporaryDir m_dir;
    bool m_mounted = false;
};
