#pragma once

#include "image/flatimage.h"
#include "params/parameterwriter.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QVector>

#include <optional>

class ProjectModel;

// What both saves take from the model. Only parameters that a tab shows are saved, and
// of those only the ones the editor can change: a parameter of another type than the four,
// without options, keeps its bytes and its "value" key.

// Whether a save writes the parameter: a tab shows it and it is of a type the editor edits.
bool isSavedParameter(const ProjectModel &model, int index);

// The first shown parameter whose text a save cannot take, or -1 when there is none.
int firstInvalidValue(const ProjectModel &model);

// The "value" keys a save writes, in table order.
QVector<ParameterValue> savedValues(const ProjectModel &model);

// The loaded image with every saved value patched in, in table order, so that a later
// parameter decides the bytes it shares with an earlier one; in a HEX or S-record image
// each patched range is kept among the data its file is written with, gaps included.
// Empty when a patch would take the image past what it can hold.
std::optional<ProgramImage> patchedProgram(const ProjectModel &model);
// The flat bytes of patchedProgram.
std::optional<QByteArray> patchedImage(const ProjectModel &model);

// What Save Program writes for the values now: the patched image, the CRC-16 of its flat
// bytes, and the name it is saved under, <stem of the loaded program>_<date>_cksum-<crc>
// with the suffix of the format it is to be saved in (by default the loaded one's).
struct ProgramSave
{
    ProgramImage program;
    quint16 checksum = 0;
    QString fileName;
};
// Nothing when patchedProgram has nothing.
std::optional<ProgramSave> programSave(const ProjectModel &model, const QDate &date,
                                       std::optional<ImageFormat> savedAs = std::nullopt);

// Writes the saved values into the parameter file at path, made from the loaded one when
// it does not exist yet: the status says whether they landed, and why not.
FileStatus saveParameterValues(const ProjectModel &model, const QString &path);
