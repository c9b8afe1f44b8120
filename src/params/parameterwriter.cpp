#include "parameterwriter.h"

#include "profilefile.h"

#include <QFileInfo>

bool writeParameterValues(const QString &path, const QByteArray &sourceContent,
                          const QVector<ParameterValue> &values, QString *error)
{
    ProfileFile file =
        QFileInfo::exists(path) ? ProfileFile(path) : ProfileFile(path, sourceContent);
    for (const ParameterValue &value : values) {
        if (!file.setValue("param" + QByteArray::number(value.number), "value", value.text))
            break;
    }
    if (file.errorString().isEmpty() && file.commit())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}
