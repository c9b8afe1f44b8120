#include "project.h"

#include "image/programimage.h"
#include "params/profilefile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// The whole of a regular file, or the reason it could not be had.
bool readWholeFile(const QString &path, QByteArray *bytes, QString *reason)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *reason = file.exists() ? file.errorString() : QStringLiteral("No such file");
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes->size() < file.size()) {
        *reason = file.errorString();
        return false;
    }
    return true;
}

} // namespace

PairLoad loadPair(const QString &configPath, const QString &programPath)
{
    PairLoad load;
    Project &project = load.project;
    project.configPath = configPath;
    project.programPath = programPath;
    if (!readWholeFile(configPath, &project.configContent, &load.reason)) {
        load.problem = LoadProblem::ConfigUnreadable;
        return load;
    }
    project.table = readParameterTable(ProfileFile(configPath, project.configContent));
    if (!project.table.countValid) {
        load.problem = LoadProblem::ParamCountInvalid;
        return load;
    }
    if (!readWholeFile(programPath, &project.image, &load.reason)) {
        load.problem = LoadProblem::ProgramUnreadable;
        return load;
    }
    project.imageBase = project.table.baseAddr;
    const QVector<ParamInfo> &params = project.table.params;
    if (firstParamOutsideImage(params, params.size(), project.imageBase, project.image.size()) >= 0)
        load.problem = LoadProblem::AddressOutsideImage;
    return load;
}
