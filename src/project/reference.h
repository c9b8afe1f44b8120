#pragma once

#include "params/paraminfo.h"

#include <QByteArray>
#include <QString>
#include <QVector>

class ProjectModel;

// A reference: the values of another parameter file, or of another image read through this
// project's definition, pinned beside the values being edited so that each can be seen
// against its counterpart. It holds the other file's values as they were read; it never
// changes the project.

struct ReferenceValue
{
    // False when the other file gives no value for the parameter: missing says why.
    bool present = false;
    quint32 bits = 0;
    QString missing;
};

struct Reference
{
    QString path;
    // By the parameter's 0-based index in the table.
    QVector<ReferenceValue> values;

    bool isSet() const { return !path.isEmpty(); }
    // Whether the parameter's value now differs from the reference's; a parameter the
    // reference gives no value for differs from nothing.
    bool differs(const ProjectModel &model, int index) const;
};

// Why another file cannot be a reference of the project.
enum class ReferenceRefusal
{
    None,
    CountInvalid,  // its "params_count" names more parameters than it holds
    OtherCount,    // it describes another number of parameters
    OtherVariable, // a parameter of it is another variable, or lies at another address
    NothingInImage // no value of the project can be read from the image
};

struct ReferenceLoad
{
    ReferenceRefusal refusal = ReferenceRefusal::None;
    // Why, as a short Chinese text; plain text.
    QString text;
    Reference reference;

    bool ok() const { return refusal == ReferenceRefusal::None; }
};

// Another parameter file's content as a reference: it must describe the same parameters
// (their number, and each one's variable and address).
ReferenceLoad referenceFromParameterFile(const ProjectModel &model, const QString &path,
                                         const QByteArray &content);
// Another image, flat from imageBase, read through this project's definition.
ReferenceLoad referenceFromImage(const ProjectModel &model, const QString &path,
                                 const QByteArray &image, quint32 imageBase);
