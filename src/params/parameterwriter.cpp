#include "parameterwriter.h"

#include "profilefile.h"

#include <QFileInfo>

FileStatus writeParameterValues(const QString &path, const QByteArray &sourceContent,
                                const QVector<ParameterValue> &values)
{
    ProfileFile file =
        QFileInfo::exists(path) ? ProfileFile(path) : ProfileFile(path, sourceContent);
    for (const ParameterValue &value : values) {
        // The texts come from formatValue or an option's number: never a line break.
        if (!file.setValue("param" + QByteArray::number(value.number), "value", value.text))
            return FileStatus{FileProblem::WriteFailed, file.errorString()};
    }
    file.commit();
    return file.commitProblem();
}
