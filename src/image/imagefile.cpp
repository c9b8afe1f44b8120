/*
 * Reads and writes program files for the window and tools. Reading applies the size cap and hands
 * the bytes to readProgramImage. Writing maps the file layer's problem onto the three outcomes
 * callers report.
 */
#include "imagefile.h"

FileContent readImageFile(const QString &path)
{
    return readWholeFile(path, maxImageFileSize);
}

ProgramFile readProgramFile(const QString &path, ImageFormat format, quint32 binaryBase)
{
    ProgramFile program;
    const FileContent file = readImageFile(path);
    program.status = file.status;
    if (!file.status.ok())
        return program;
    ImageReadResult read = readProgramImage(format, file.bytes, binaryBase);
    program.error = read.error;
    program.image = std::move(read.image);
    return program;
}

ImageWrite writeImageFile(const QString &path, const QByteArray &image, FileStatus *status)
{
    const FileStatus written = writeWholeFile(path, image);
    if (status)
        *status = written;
    // Failures to open and names that are not regular files both read as CannotOpen; every other
    // problem reads as CannotWrite.
    switch (written.problem) {
    case FileProblem::None:
        return ImageWrite::Written;
    case FileProblem::CannotOpen:
    case FileProblem::NotRegularFile:
        return ImageWrite::CannotOpen;
    default:
        return ImageWrite::CannotWrite;
    }
}
