#pragma once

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
// line of the file stays as it was. A file that is not there yet starts as a copy of
// sourcePath (the loaded parameter file) and is removed again if the values cannot be
// written, so that a failure leaves the folder as it was. False when anything failed.
bool writeParameterValues(const QString &path, const QString &sourcePath,
                          const QVector<ParameterValue> &values);
