#pragma once

#include <QStringList>

class QWidget;

// Clicks the push button of that object name inside the window, as a user would.
void clickButton(QWidget *window, const char *objectName);

// The activity log's lines as plain text, each without its time stamp.
QStringList logLines(QWidget *window);
