#pragma once

#include <QObject>
#include <QVector>

class ProjectModel;
class QUndoStack;

// Every change of a value the user makes, as one step of the undo stack: a run of typing in
// one field, a pick from a list, the range check bringing a value into range, a revert.
// Undoing and redoing put back the values' exact states, text included.
class ValueEdits : public QObject
{
    Q_OBJECT

public:
    ValueEdits(ProjectModel *model, QUndoStack *stack, QObject *parent = nullptr);

    // A keystroke's text in a field: it joins the run of typing in that field, which stays
    // one step until the field is left (finishTyping) or another step comes.
    void type(int index, const QString &text);
    void finishTyping();
    // Puts back the value from before the run of typing and drops the run from the stack,
    // as if it had not been typed: one step less, not one more.
    void cancelTyping();
    // A field's text set other than by typing, one step of its own.
    void set(int index, const QString &text);
    void choose(int index, quint32 value);
    // The range check's text for a value outside its range.
    void clamp(int index, const QString &text);
    // Sets several values as one step, named by description.
    void setValues(const QString &description, const QVector<QPair<int, quint32>> &values);
    void setTexts(const QString &description, const QVector<QPair<int, QString>> &texts);
    // Back to the loaded values: one parameter, or every one as a single step.
    void revert(int index);
    void revertAll();

signals:
    // An undo or a redo changed these values (in table order of the step).
    void stepReplayed(const QVector<int> &indexes);

private:
    template <typename Change>
    void push(const QString &description, const QVector<int> &indexes, Change change, int run = 0);

    ProjectModel *m_model;
    QUndoStack *m_stack;
    int m_run = 0;     // the open run of typing that a keystroke joins; 0 when none
    int m_lastRun = 0; // runs are told apart by number
};
