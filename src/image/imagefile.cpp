#include "imagefile.h"

#include <QSaveFile>

ImageWrite writeImageFile(const QString &path, const QByteArray &image)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return ImageWrite::CannotOpen;
    if (file.write(image) != image.size() || !file.commit())
        return ImageWrite::CannotWrite;
    return ImageWrite::Written;
}
