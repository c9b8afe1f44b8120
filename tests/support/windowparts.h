#pragma once

// Parts of the real window that the window tests reach; for tests linked with the window.
#include "app/mainwindow.h"
#include "editor/editorpages.h"

#include <QWidget>

// The editor widget of the parameter at index (0-based in the table), on its first row.
inline QWidget *editorOf(const MainWindow &window, int index)
{
    return window.editor()->editorsOf(index).value(0);
}
