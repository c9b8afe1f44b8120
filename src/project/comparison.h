#pragma once

#include "image/imageio.h"
#include "params/fileaccess.h"
#include "params/paraminfo.h"
#include "reference.h"

#include <QByteArray>
#include <QString>
#include <QVector>

#include <optional>

class ProjectModel;

// Comparing the project's values now with another parameter file's, or with the values
// another program image holds under this project's definition.

// A parameter whose value differs from the other file's.
struct DifferingValue
{
    int index = -1; // 0-based in the table
    QString name;
    QString variable; // variableAtAddress
    // The value now, as the editor shows it, and the other file's in the same form; an
    // option's with its label, "2 (反转)".
    QString thisText;
    QString otherText;
    // The other file's value: ProjectModel::setValue(index, otherBits) takes it.
    quint32 otherBits = 0;
};

// Why a parameter could not be compared.
enum class NotComparedReason
{
    NotEditable,    // a type the editor cannot show, without options
    NotInOtherFile, // the other parameter file has fewer parameters
    OtherVariable,  // its parameter of this number is another variable: detail names it
    OtherType,      // its parameter of this number has another type: detail names it
    UnreadableSize, // the image: "sizeof" is not 1, 2 or 4
    OutsideImage,   // the image: a byte of the parameter lies outside it
    WiderThanType,  // the image: its bytes hold a number the type cannot
};

struct NotCompared
{
    int index = -1;
    NotComparedReason reason = NotComparedReason::NotEditable;
    QString detail;
    // A short Chinese text; plain text.
    QString text;
};

struct Comparison
{
    // False when the other parameter file's "params_count" names more parameters than it
    // holds: it has no table to compare with.
    bool countValid = true;
    // The parameters whose values were compared, differing or not.
    int comparedCount = 0;
    QVector<DifferingValue> differing;
    QVector<NotCompared> notCompared;
};

// Against another parameter file's content, read by the same rules as a loaded one and
// matched by parameter number; a parameter of another variable or type is not compared.
Comparison compareWithParameterFile(const ProjectModel &model, const QByteArray &otherContent);
// Against another image, flat from the address imageBase, read through this project's
// definition (imageValue).
Comparison compareWithImage(const ProjectModel &model, const QByteArray &otherImage,
                            quint32 imageBase);

// Another file read to compare with or to hold as a reference: a parameter file by its ".ini"
// suffix (any case), else a program file in its format under this project's base address.
struct OtherFileRead
{
    // Why the file could not be read, or why its HEX or S-record content was refused.
    FileStatus status;
    std::optional<ImageReadError> imageError;
    Comparison comparison;
    ReferenceLoad reference;

    bool ok() const { return status.ok() && !imageError; }
};
OtherFileRead readOtherFile(const ProjectModel &model, const QString &path);

// The values the loaded image holds for the parameters at indexes, where they differ from
// the values now: what taking the values from the image would change.
QVector<QPair<int, quint32>> imageValuesDiffering(const ProjectModel &model,
                                                  const QVector<int> &indexes);

// "g_speedLimit@0x08007c04"
QString variableAtAddress(const ParamInfo &param);
