/*
 * Turns the result of reading a parameter file, a program image or both into either a usable value
 * or an English message in the report. loadProject and loadParameterFile first set *failure to
 * FileError, and lower it to UsageError only when the table reads but describes no parameters.
 * loadImage reports its reason but leaves the exit status to its caller. loadProblemText maps each
 * kind of pair-load problem to one sentence naming the file at fault.
 */
#include "inputfiles.h"

#include "paramtext.h"
#include "report.h"

#include "image/imagefile.h"
#include "image/programimage.h"
#include "params/profilefile.h"
#include "params/valuetext.h"
#include "project/problemtext.h"

namespace {

// The common form of a read failure, "cannot read <path>: <reason>", shared by all three loaders.
QString cannotRead(const QString &path, const QString &reason)
{
    return QStringLiteral("cannot read %1: %2").arg(shownPath(path), reason);
}

} // namespace

QString fileProblemWords(const FileStatus &status)
{
    return fileProblemText(status, Language::English);
}

QString notAParameterFileWords()
{
    return QStringLiteral("not a parameter file: no [common] section with a params_count");
}

QString paramCountProblem(const ParameterTable &table)
{
    // tooLarge separates a table with more sections than are read from one whose count exceeds
    // what the file holds. The count is printed as quint32.
    if (table.tooLarge)
        return QStringLiteral("params_count=%1 with %2 sections: more than the %3 Torvane reads")
            .arg(quint32(table.paramCount))
            .arg(table.sectionCount)
            .arg(maxParameterSections);
    return QStringLiteral("params_count=%1 names more parameters than the file holds")
        .arg(quint32(table.paramCount));
}

QString loadProblemText(const PairLoad &load)
{
    const Project &project = load.project;
    switch (load.problem) {
    // A pair that loaded falls out of the switch to the empty text at the end.
    case LoadProblem::None:
        break;
    case LoadProblem::ConfigUnreadable:
        return cannotRead(project.configPath, fileProblemWords(load.fileStatus));
    case LoadProblem::ParamCountInvalid:
        return shownPath(project.configPath) + QStringLiteral(": ") +
               paramCountProblem(project.table);
    case LoadProblem::ProgramUnreadable:
        return cannotRead(project.programPath,
                          load.imageError ? imageReadErrorText(*load.imageError, Language::English)
                                          : fileProblemWords(load.fileStatus));
    // The load reports only the kind of problem, so the first parameter beyond the image's end is
    // searched for again here to name it.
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

namespace {

// A table the commands can work with: one that describes parameters.
bool describesParameters(const Project &project, Report &report, ExitStatus *failure)
{
    // *failure changes only on refusal; a table that describes parameters leaves it as FileError.
    if (project.table.describesParameters)
        return true;
    report.message(shownPath(project.configPath) + QStringLiteral(": ") + notAParameterFileWords());
    *failure = UsageError;
    return false;
}

} // namespace

std::optional<Project> loadProject(const QString &programPath, const QString &configPath,
                                   Report &report, ExitStatus *failure)
{
    *failure = FileError;
    PairLoad load = loadPair(configPath, programPath);
    if (!load.ok()) {
        report.message(loadProblemText(load));
        return std::nullopt;
    }
    // A pair can load and still be refused here as wrong usage.
    if (!describesParameters(load.project, report, failure))
        return std::nullopt;
    return std::move(load.project);
}

std::optional<Project> loadParameterFile(const QString &configPath, Report &report,
                                         ExitStatus *failure)
{
    *failure = FileError;
    Project project;
    project.configPath = configPath;
    const FileContent content = readParameterFileBytes(configPath);
    if (!content.status.ok()) {
        report.message(cannotRead(configPath, fileProblemWords(content.status)));
        return std::nullopt;
    }
    project.configContent = content.bytes;
    project.table = readParameterTable(ProfileFile(configPath, project.configContent));
    // The count is checked before describesParameters, so an invalid params_count stays a
    // FileError.
    if (!project.table.countValid) {
        report.message(shownPath(configPath) + QStringLiteral(": ") +
                       paramCountProblem(project.table));
        return std::nullopt;
    }
    // With no image loaded, the image base is the table's base address.
    project.imageBase = project.table.baseAddr;
    if (!describesParameters(project, report, failure))
        return std::nullopt;
    return project;
}

std::optional<ProgramImage> loadImage(const QString &programPath, quint32 binaryBase,
                                      Report &report)
{
    // The format comes from the file's suffix; binaryBase matters only for a flat binary.
    ProgramFile file = readProgramFile(programPath, imageFormatOf(programPath), binaryBase);
    if (!file.ok()) {
        report.message(
            cannotRead(programPath, file.error ? imageReadErrorText(*file.error, Language::English)
                                               : fileProblemWords(file.status)));
        return std::nullopt;
    }
    return std::move(file.image);
}
