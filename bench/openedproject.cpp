/*
 * Generates a pair in the temporary folder and loads it, then builds the model and its edits on
 * the project's undo stack; on any failure it returns false before creating either.
 */
#include "openedproject.h"

#include "project/project.h"

bool openGeneratedProject(OpenedProject &project, int count)
{
    if (!project.dir.isValid())
        return false;
    project.files = generateProject(project.dir.path(), count);
    const PairLoad load = loadPair(project.files.parameterPath, project.files.imagePath);
    // shownCount differs from count when count exceeds the 2,000 the tabs can list.
    if (!load.ok() || project.files.shownCount != count)
        return false;
    project.model = std::make_unique<ProjectModel>(load.project);
    project.edits = std::make_unique<ValueEdits>(project.model.get(), &project.undoStack);
    return true;
}
