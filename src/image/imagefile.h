#pragma once

#include <QByteArray>
#include <QString>

enum class ImageWrite
{
    Written,
    CannotOpen,
    CannotWrite
};

// Writes the whole image to path through a save file, so that an earlier file of that name
// is replaced only once every byte has landed, and survives whole otherwise.
ImageWrite writeImageFile(const QString &path, const QByteArray &image);
