#pragma once

#include <QString>

class ProjectModel;
class QFrame;
class QLabel;
class QStringList;
class QWidget;

// How an editor row shows the state of its value: a bar at its left while the value differs
// from the loaded one (blue) or its text is no valid value (red); the field's text in bold
// while changed and framed in red while invalid; a tooltip with the variable, its address,
// the loaded value and why a text is not valid.

QFrame *makeMark(QWidget *row);
void showMark(QFrame *mark, bool changed, bool valid);

// The style sheet of a row's combo box or line edit: the plain one while the value is as
// loaded and valid.
QString editorStyleSheet(const QWidget *editor, bool changed, bool valid);

// A name in orange while notes are on its parameter.
void showNote(QLabel *name, bool noted);

// The tooltip of the parameter's rows, with notes on it, as escaped rich text, since it
// holds file text.
QString rowToolTip(const ProjectModel &model, int index, const QStringList &notes);
