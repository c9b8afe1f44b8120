#include "parameterwriter.h"

#include "profilefile.h"

#include <QFile>

bool writeParameterValues(const QString &path, const QString &sourcePath,
                          const QVector<ParameterValue> &values)
{
    ProfileFile file(path);
    if (!QFile::exists(path)) {
        QFile source(sourcePath);
        if (!source.open(QIODevice::ReadOnly))
            return false;
        const QByteArray content = source.readAll();
        if (source.error() != QFileDevice::NoError)
            return false;
        file = ProfileFile(path, content);
    }
    for (const ParameterValue &value : values) {
        if (!file.setValue("param" + QByteArray::number(value.number), "value", value.text))
            return false;
    }
    return file.commit();
}
