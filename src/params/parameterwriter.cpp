#include "parameterwriter.h"

#include "profilefile.h"

#include <QFileInfo>

namespace {

// The file the values go into, with them gathered; false when one cannot be written.
bool gatherValues(ProfileFile &file, const QVector<ParameterValue> &values)
{
    for (const ParameterValue &value : values) {
        // The texts come from formatValue or an option's number: never a line break.
        if (!file.setValue("param" + QByteArray::number(value.number), "value", value.text))
            return false;
    }
    return true;
}

ProfileFile fileToWrite(const QString &path, const QByteArray &sourceContent, ValuesInto into)
{
    return into == ValuesInto::FileThere && QFileInfo::exists(path)
               ? ProfileFile(path)
               : ProfileFile(path, sourceContent);
}

} // namespace

QByteArray parameterFileWithValues(const QString &path, const QByteArray &sourceContent,
                                   const QVector<ParameterValue> &values, ValuesInto into)
{
    ProfileFile file = fileToWrite(path, sourceContent, into);
    gatherValues(file, values);
    return file.contentToWrite();
}

FileStatus writeParameterValues(const QString &path, const QByteArray &sourceContent,
                                const QVector<ParameterValue> &values, ValuesInto into,
                                QByteArray *written)
{
    ProfileFile file = fileToWrite(path, sourceContent, into);
    if (!gatherValues(file, values))
        return FileStatus{FileProblem::WriteFailed, file.errorString()};
    if (written)
        *written = file.contentToWrite();
    file.commit();
    return file.commitProblem();
}
