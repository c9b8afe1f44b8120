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

// Writes the values into the parameter file at path in one atomic write; every other
// line of the file stays as it was. A file that is not there yet is made from
// sourceContent (the loaded parameter file) with the values in it. Either every value
// lands or the folder is left as it was: the status says which, and why.
FileStatus writeParameterValues(const QString &path, const QByteArray &sourceContent,
                                const QVector<ParameterValue> &values);
