#pragma once

#include "imageio.h"
#include "params/fileaccess.h"

#include <QByteArray>
#include <QString>

// The largest image read: 64 times the largest flash in use (16 MiB), and small enough
// that a wrong pick, such as a disk image, is refused instead of loaded.
constexpr qint64 maxImageFileSize = qint64(1) << 30;

// A program image's bytes: a regular file of at most maxImageFileSize bytes, read whole
// (readWholeFile).
FileContent readImageFile(const QString &path);

// A program file read (readImageFile) and taken apart in a format (readProgramImage; a
// flat binary at binaryBase): why it could not be read, or why its records were refused,
// or the image.
struct ProgramFile
{
    FileStatus status;
    std::optional<ImageReadError> error;
    ProgramImage image;

    bool ok() const { return status.ok() && !error; }
};
ProgramFile readProgramFile(const QString &path, ImageFormat format, quint32 binaryBase);

enum class ImageWrite
{
    Written,
    CannotOpen, // also where a folder, FIFO or device has the name
    CannotWrite
};

// Writes the whole image to path (writeWholeFile), so that an earlier file of that name is
// replaced only once every byte has landed, and survives whole otherwise. *status receives
// what came of it: the problem's kind and the system's reason.
ImageWrite writeImageFile(const QString &path, const QByteArray &image,
                          FileStatus *status = nullptr);
