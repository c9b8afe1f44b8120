#include "inputfiles.h"

#include "paramtext.h"
#include "report.h"

#include "image/programimage.h"
#include "params/profilefile.h"

#include <QFile>
#include <QFileInfo>

namespace {

// Why the file at path could not be read: the system's reason, unless it is no file at all.
QString unreadable(const QString &path, const QString &reason)
{
    const QFileInfo info(path);
    if (!info.exists())
        return QStringLiteral("No such file");
    if (info.isDir())
        return QStringLiteral("Is a folder");
    return info.isFile() ? reason : QStringLiteral("Not a regular file");
}

QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot read %1: %2").arg(shownPath(path), unreadable(path, reason));
}

// The whole of a regular file, as loadPair reads one, or the reason it could not be had.
std::optional<QByteArray> readWholeFile(const QString &path, QString *reason)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        *reason = file.errorString();
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError || bytes.size() < file.size()) {
        *reason = file.errorString();
        return std::nullopt;
    }
    return bytes;
}

} // namespace

QString paramCountProblem(qint32 paramCount)
{
    return QStringLiteral("params_count=%1 names more parameters than the file holds")
        .arg(paramCount);
}

QString loadProblemText(const PairLoad &load)
{
    const Project &project = load.project;
    switch (load.problem) {
    case LoadProblem::None:
        break;
    case LoadProblem::ConfigUnreadable:
        return cannotRead(project.configPath, load.reason);
    case LoadProblem::ParamCountInvalid:
        return shownPath(project.configPath) + QStringLiteral(": ") +
               paramCountProblem(project.table.paramCount);
    case LoadProblem::ProgramUnreadable:
        return cannotRead(project.programPath, load.reason);
    case LoadProblem::AddressOutsideImage: {
        const QVector<ParamInfo> &params = project.table.params;
        const int outside =
            firstParamOutsideImage(params, params.size(), project.imageBase, project.image.size());
        return QStringLiteral("%1: %2 lies at %3, beyond the end of %4 (%5 bytes)")
            .arg(shownPath(project.configPath), paramLabel(params, outside),
                 addressText(params.at(outside).address), shownPath(project.programPath))
            .arg(project.image.size());
    }
    }
    return QString();
}

std::optional<Project> loadProject(const QString &programPath, const QString &configPath,
                                   Report &report)
{
    PairLoad load = loadPair(configPath, programPath);
    if (!load.ok()) {
        report.message(loadProblemText(load));
        return std::nullopt;
    }
    return std::move(load.project);
}

std::optional<Project> loadParameterFile(const QString &configPath, Report &report)
{
    Project project;
    project.configPath = configPath;
    QString reason;
    std::optional<QByteArray> content = readWholeFile(configPath, &reason);
    if (!content) {
        report.message(cannotRead(configPath, reason));
        return std::nullopt;
    }
    project.configContent = std::move(*content);
    project.table = readParameterTable(ProfileFile(configPath, project.configContent));
    if (!project.table.countValid) {
        report.message(shownPath(configPath) + QStringLiteral(": ") +
                       paramCountProblem(project.table.paramCount));
        return std::nullopt;
    }
    project.imageBase = project.table.baseAddr;
    return project;
}

std::optional<QByteArray> loadImage(const QString &programPath, Report &report)
{
    QString reason;
    std::optional<QByteArray> image = readWholeFile(programPath, &reason);
    if (!image)
        report.message(cannotRead(programPath, reason));
    return image;
}
