#include "parameterwriter.h"

#include "profilefile.h"

#include <QFile>

bool writeParameterValues(const QString &path, const QString &sourcePath,
                          const QVector<ParameterValue> &values)
{
    const bool copied = !QFile::exists(path);
    if (copied && !QFile::copy(sourcePath, path))
        return false;
    ProfileFile file(path);
    bool gathered = true;
    for (const ParameterValue &value : values) {
        if (!file.setValue("param" + QByteArray::number(value.number), "value", value.text)) {
            gathered = false;
            break;
        }
    }
    if (gathered && file.commit())
        return true;
    if (copied)
        QFile::remove(path);
    return false;
}
