#pragma once

#include <QStringList>

class QWidget;

// Clicks the push button of that object name inside the window, as a user would.
void clickButton(QWidget *window, const char *objectName);

// Opens a pair as a user does: Open Program, then Open Config, each file picked in its
// dialog. False when a dialog did not come as expected (or another one came).
bool openPair(QWidget *window, const QString &program, const QString &config);

// Replaces a line edit's text by typing, as a user does, then presses Return, which ends
// the editing as leaving the field would.
void typeInto(QWidget *lineEdit, const QString &text);
// Picks the option at row of a combo box with the keyboard, as a user does.
void chooseOption(QWidget *comboBox, int row);
// Right-clicks a row's editor, which opens the row's menu.
void openMenuOf(QWidget *editor);

// The activity log's lines as plain text, each without its time stamp.
QStringList logLines(QWidget *window);
// The log's lines, as logLines gives them, whose whole message is shown in orange: what the
// window tells the user to heed or to do next.
QStringList orangeLogLines(QWidget *window);
