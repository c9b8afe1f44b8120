#pragma once

#include "projectsave.h"
#include "readback.h"

#include "image/imageformat.h"
#include "params/fileaccess.h"

#include <QString>
#include <QVector>

#include <functional>

class ProjectModel;

// Save Program's writes, the same for the window and torvane-cli: the image in the format
// its name says, its companion parameter file beside it, both read back, all under one lock
// on the image's name so that two saves of the same name never leave a mixed pair.

struct ProgramFilesOptions
{
    // Whether Torvane made the image's name (torvane-cli) rather than the user picking it in
    // a dialog. A name Torvane makes, as the companion's always is, is never written
    // through a symbolic link.
    bool imageNameMade = false;
    // Whether an earlier image or companion holding other bytes is replaced (the save
    // dialog asked about it). If not, it is refused; the same bytes again are no change. The
    // companion is then made from the loaded parameter file, whatever lies at its name, so
    // that a rerun writes the same pair; otherwise the values go into the file there.
    bool replace = true;
    // Called after the writes, before the read-back (a test's way to change the files).
    std::function<void()> beforeReadBack;
};

enum class ProgramFilesStep
{
    NotFlat,             // a flat binary was named, but the image does not start at base_addr
    ImageNotWritten,     // nothing written: failedPath and status say where and why
    CompanionNotWritten, // the image is written, its companion is not: status says why
    NotProven,           // both written; the read-back found failures
    Saved
};

struct ProgramFilesResult
{
    ProgramFilesStep step = ProgramFilesStep::ImageNotWritten;
    // The format the image is (or was to be) written in.
    ImageFormat format = ImageFormat::Binary;
    QString companionPath;
    // The file that could not be written, and why.
    QString failedPath;
    FileStatus status;
    QVector<ReadBackFailure> failures;
    // Whether the image file itself read back as written (a failure may be the companion's).
    bool imageProven = false;

    bool imageWritten() const { return step > ProgramFilesStep::ImageNotWritten; }
};

// The format an image saved at path is written in: the one its suffix names, the opened
// one for a suffix of no known format.
ImageFormat savedImageFormat(const QString &path, ImageFormat opened);

// Writes save's image at imagePath, then its companion (companionConfigPath), then reads
// both back. The image stays when its companion cannot be written.
ProgramFilesResult saveProgramFiles(const ProjectModel &model, const ProgramSave &save,
                                    const QString &imagePath, const ProgramFilesOptions &options);
