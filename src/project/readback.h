#pragma once

#include "image/imageformat.h"
#include "params/parameterwriter.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class ProjectModel;

// Reading a save back to prove it: every saved file is read again from disk and checked
// against what was meant to be written.

// What Save Program wrote.
struct SavedProgram
{
    QString imagePath;
    // The format the image file was written in, and its bytes.
    ImageFormat format = ImageFormat::Binary;
    QByteArray fileBytes;
    // The flat image.
    QByteArray image;
    // The checksum the image's name carries.
    quint16 crc = 0;
    // The companion parameter file, its bytes, and the "value" keys written into it
    // (savedValues).
    QString configPath;
    QByteArray configBytes;
    QVector<ParameterValue> values;
};

enum class ReadBackProblem
{
    FileUnreadable,    // the file could not be read back: reason
    FileBytesDiffer,   // the file is not the bytes written: offset of the first difference
    ChecksumDiffers,   // the image's CRC-16 is not the name's: expected, found (formatCrc16)
    ParamBytesDiffer,  // a saved parameter's bytes are not those written: param, expected, found
                       // (hexadecimal bytes)
    ImageBytesDiffer,  // the image differs elsewhere, or in size: offset of the first difference
    ParamCountInvalid, // the parameter file's "params_count" names more than it holds
    ValueDiffers,      // a saved value does not read back as written: param, expected, found
};

struct ReadBackFailure
{
    ReadBackProblem problem = ReadBackProblem::FileUnreadable;
    // The file read back.
    QString path;
    // The parameter, 0-based in the table, or -1.
    int param = -1;
    QString expected;
    QString found;
    qint64 offset = -1;
    QString reason;
    // A short Chinese text, without the path; plain text.
    QString text;
};

// Reads the image file back and compares it with the bytes written; then reads it in the
// format it was written in and checks its CRC-16 against the name's, each saved
// parameter's bytes, and then every other byte of the flat image; then checks the
// companion parameter file as verifySavedValues does. No failures: the save is proven.
QVector<ReadBackFailure> verifySavedProgram(const ProjectModel &model, const SavedProgram &saved);

// Reads the parameter file at path back, compares it with the bytes written when they are
// given, and checks with the loading rules that each value written reads as the same value
// of its parameter (the same text, or a text of the same value of the type).
QVector<ReadBackFailure> verifySavedValues(const ProjectModel &model, const QString &path,
                                           const QVector<ParameterValue> &values,
                                           const std::optional<QByteArray> &written = {});
