#pragma once

#include "params/paraminfo.h"

#include <functional>

class QLineEdit;
class QTabWidget;

// Removes every page of the tab widget and deletes it with all its widgets.
void removeEditorPages(QTabWidget *tabWidget);

// Called for each line edit made, with the 0-based index of its parameter, so that the
// caller can connect the edit to its range check.
using LineEditMade = std::function<void(int index, QLineEdit *edit)>;

// Replaces the pages of the tab widget by one page per tab, each with one row per listed
// parameter, and points each listed parameter's widget at its editor. Numbers that name no
// parameter give no row.
void buildEditorPages(QTabWidget *tabWidget, const QVector<TabInfo> &tabs,
                      QVector<ParamInfo> &params, const LineEditMade &lineEditMade);
