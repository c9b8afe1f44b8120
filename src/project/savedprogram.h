#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>

#include <optional>

class ProjectModel;

// What Save Program writes for the model's values: the patched image, its CRC-16 and the
// file name it is saved under, <stem of the loaded program>_<date>_cksum-<crc>.bin.
struct SavedProgram
{
    QByteArray image;
    quint16 checksum = 0;
    QString fileName;
};

// Nothing when a patch would make the image larger than maxPatchedImageSize.
std::optional<SavedProgram> savedProgram(const ProjectModel &model, const QDate &date);
