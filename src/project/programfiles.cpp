/*
 * Writes a program image and its companion parameter file as one pair under a lock file beside the
 * image, then reads both back. saveProgramFiles converts the image to the format the path names
 * and asks refusal about both names before writing either. It then writes the image and then the
 * companion. The ProgramFilesResult it fills uses step, failedPath and status to say how far it
 * got.
 */
#include "programfiles.h"

#include "projectmodel.h"

#include "image/formatchange.h"
#include "image/imagefile.h"
#include "image/imageio.h"
#include "image/savedname.h"

#include <QFileInfo>
#include <QLockFile>

#include <algorithm>

namespace {

// Long enough for any other save of the same name to end; a lock left by a process that
// died is taken over at once.
constexpr int lockWaitMs = 60 * 1000;

// Why a file cannot be written at path as the options allow, if it cannot: a link at a
// name Torvane made, or an earlier file of other bytes that is not to be replaced.
std::optional<FileStatus> refusal(const QString &path, const QByteArray &bytes, bool nameMade,
                                  bool replace)
{
    // A link at a made name is refused even when replacing; after that, replacing or an absent
    // file needs no further check. An existing non-file is refused. An existing file passes only
    // when it already holds exactly these bytes, so a rerun of the same save succeeds.
    const QFileInfo info(path);
    if (nameMade && info.isSymLink())
        return FileStatus{FileProblem::SymbolicLink, QString()};
    if (replace || !info.exists())
        return std::nullopt;
    if (!info.isFile())
        return FileStatus{FileProblem::NotRegularFile, QString()};
    const FileContent there = readWholeFile(path, bytes.size());
    if (there.status.ok() && there.bytes == bytes)
        return std::nullopt;
    return FileStatus{FileProblem::OtherBytes, QString()};
}

} // namespace

ImageFormat savedImageFormat(const QString &path, ImageFormat opened)
{
    return namedImageFormat(path).value_or(opened);
}

ProgramFilesResult saveProgramFiles(const ProjectModel &model, const ProgramSave &save,
                                    const QString &imagePath, const ProgramFilesOptions &options)
{
    ProgramFilesResult result;
    result.format = savedImageFormat(imagePath, save.program.format);
    result.companionPath = companionConfigPath(imagePath);
    // baseAddr is where a flat binary must start; with no image in that form, the save stops
    // before touching any file.
    const std::optional<ProgramImage> program =
        imageInFormat(save.program, result.format, model.project().table.baseAddr);
    if (!program) {
        result.step = ProgramFilesStep::NotFlat;
        return result;
    }
    const QByteArray imageBytes = writeProgramImage(*program);
    const ValuesInto into = options.replace ? ValuesInto::FileThere : ValuesInto::Source;

    // failedPath names the image until a later step changes it, so a lock failure or a refused or
    // failed image write reports the image while step stays ImageNotWritten.
    result.failedPath = imagePath;
    QLockFile lock(imagePath + QLatin1String(".lock"));
    if (!lock.tryLock(lockWaitMs)) {
        // A lock that could not be taken counts as a failed write; any other lock error counts as
        // a file that cannot be opened.
        result.status =
            FileStatus{lock.error() == QLockFile::LockFailedError ? FileProblem::WriteFailed
                                                                  : FileProblem::CannotOpen,
                       QString()};
        return result;
    }
    // Both names are checked before either is written: a refused pair writes nothing.
    const std::optional<FileStatus> imageRefused =
        refusal(imagePath, imageBytes, options.imageNameMade, options.replace);
    const std::optional<FileStatus> companionRefused =
        imageRefused
            ? std::nullopt
            : refusal(result.companionPath,
                      parameterFileWithValues(result.companionPath, model.project().configContent,
                                              savedValues(model), into),
                      true, options.replace);
    if (imageRefused || companionRefused) {
        result.status = imageRefused ? *imageRefused : *companionRefused;
        if (companionRefused)
            result.failedPath = result.companionPath;
        return result;
    }

    result.status = writeWholeFile(imagePath, imageBytes);
    if (!result.status.ok())
        return result;
    QByteArray configBytes;
    const QVector<ParameterValue> values = savedValues(model);
    result.status = writeParameterValues(result.companionPath, model.project().configContent,
                                         values, into, &configBytes);
    if (!result.status.ok()) {
        result.step = ProgramFilesStep::CompanionNotWritten;
        result.failedPath = result.companionPath;
        return result;
    }
    // Both files are written, so from here on a problem is reported through failures, not
    // failedPath.
    result.failedPath.clear();

    if (options.beforeReadBack)
        options.beforeReadBack();
    result.failures = verifySavedProgram(
        model, SavedProgram{imagePath, result.format, imageBytes, save.program.bytes, save.checksum,
                            result.companionPath, configBytes, values});
    // A failure that names only the companion still leaves the image proven.
    result.imageProven = std::none_of(
        result.failures.cbegin(), result.failures.cend(),
        [&imagePath](const ReadBackFailure &failure) { return failure.path == imagePath; });
    result.step = result.failures.isEmpty() ? ProgramFilesStep::Saved : ProgramFilesStep::NotProven;
    return result;
}
