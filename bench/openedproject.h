#pragma once

#include "generate.h"

#include "editor/valueedits.h"
#include "project/projectmodel.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <memory>

// A generated pair, loaded into a model with its edits, as the window holds a pair it has
// opened.
struct OpenedProject
{
    QTemporaryDir dir;
    GeneratedProject files;
    QUndoStack undoStack;
    std::unique_ptr<ProjectModel> model;
    std::unique_ptr<ValueEdits> edits;
};

// Writes a pair of count shown parameters (at most 2,000) into project's folder and loads
// it; false when that fails, or the pair shows another number of parameters.
bool openGeneratedProject(OpenedProject &project, int count);
