#pragma once

#include "fileaccess.h"

#include <QByteArray>
#include <QString>
#include <QVector>

// The text to write into the "value" key of the section param<number>.
struct ParameterValue
{
    int number = 0;
    QByteArray text;
};

// What a parameter file the values are written into starts from.
enum class ValuesInto
{
    // The file at the path, every other line of it kept; sourceContent when there is none.
    FileThere,
    // sourceContent, whatever lies at the path: the file is one save's whole.
    Source
};

// Writes the values into the parameter file at path in one atomic write; every other
// line of the file stays as it was. A file that is not there yet is made from
// sourceContent (the loaded parameter file) with the values in it. Either every value
// lands or the folder is left as it was: the status says which, and why. *written, when
// given, receives the bytes meant for the file.
FileStatus writeParameterValues(const QString &path, const QByteArray &sourceContent,
                                const QVector<ParameterValue> &values,
                                ValuesInto into = ValuesInto::FileThere,
                                QByteArray *written = nullptr);

// The bytes writeParameterValues would write at path now, without writing them.
QByteArray parameterFileWithValues(const QString &path, const QByteArray &sourceContent,
                                   const QVector<ParameterValue> &values, ValuesInto into);
