#include "imagefile.h"

FileContent readImageFile(const QString &path)
{
    return readWholeFile(path, maxImageFileSize);
}

ImageWrite writeImageFile(const QString &path, const QByteArray &image, FileStatus *status)
{
    const FileStatus written = writeWholeFile(path, image);
    if (status)
        *status = written;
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
