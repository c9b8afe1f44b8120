#pragma once

#include "project.h"

#include <QObject>
#include <QVector>

// One parameter's value as the editor holds it: its text, the bits the text stands for,
// and whether the text is a value a save can take.
struct ValueState
{
    quint32 bits = 0;
    QString text;
    bool valid = true;

    bool operator==(const ValueState &other) const
    {
        return bits == other.bits && valid == other.valid && text == other.text;
    }
    bool operator!=(const ValueState &other) const { return !(*this == other); }
};

// The project being edited: the pair as loaded, each parameter's value now, and the values
// the last successful save wrote (as loaded until something is saved). Every
// editor row of a parameter shows this one value and reports its edits here, so the model,
// not a widget, says what a value was, what it is, and whether a save can take it.
//
// A value has a text, as the editor shows it, and the bits that text stands for. A text
// that is no valid value of the parameter's type is kept as typed and marks the value
// invalid; the bits then stay those of the last valid text. Typing the loaded text again
// gives back the loaded bits, whatever the text would read as.
class ProjectModel : public QObject
{
    Q_OBJECT

public:
    explicit ProjectModel(Project project, QObject *parent = nullptr);

    const Project &project() const { return m_project; }
    const QVector<ParamInfo> &params() const { return m_project.table.params; }
    const QVector<TabInfo> &tabs() const { return m_project.table.tabs; }
    int paramCount() const { return params().size(); }

    // The 0-based index of a tab's parameter number, or -1 when it names no parameter.
    int indexOfNumber(qint32 number) const;
    // Whether some tab lists the parameter: only such parameters are edited and saved.
    bool isShown(int index) const { return m_values.at(index).shown; }

    const ValueState &state(int index) const { return m_values.at(index).state; }
    quint32 value(int index) const { return state(index).bits; }
    QString text(int index) const { return state(index).text; }
    QString loadedText(int index) const { return m_values.at(index).loadedText; }
    ValueState loadedState(int index) const
    {
        return ValueState{params().at(index).value, loadedText(index), true};
    }
    bool isValid(int index) const { return state(index).valid; }
    // Whether the value differs from the loaded one; an invalid text always does.
    bool isChanged(int index) const;
    int changedCount() const { return m_changedCount; }
    int invalidCount() const { return m_invalidCount; }
    // Whether the value differs from the one last saved (or loaded); an invalid text
    // always does.
    bool isUnsaved(int index) const;
    int unsavedCount() const { return m_unsavedCount; }
    // The values now are the ones saved: what a successful save calls.
    void markSaved();

    // A typed text: kept as it stands, read by the parameter's type.
    void setText(int index, const QString &text);
    // A value chosen or restored as bits: its text becomes the value's usual form.
    void setValue(int index, quint32 value);
    // Puts back a state the value had, as undoing an edit does.
    void restore(int index, const ValueState &state);

    // Every value's bits now, to tell later whether any changed since.
    QVector<quint32> values() const;
    // How many values differ from those, or are not valid.
    int countDifferences(const QVector<quint32> &values) const;

signals:
    void valueChanged(int index);
    // markSaved took the values now as the saved ones.
    void saved();

private:
    struct Value
    {
        ValueState state;
        QString loadedText;
        quint32 savedBits = 0;
        bool shown = false;
    };

    const Project m_project;
    QVector<Value> m_values;
    int m_changedCount = 0;
    int m_invalidCount = 0;
    int m_unsavedCount = 0;
};

// A value now as text for people: the text as typed, or for a parameter with options the
// chosen value with its label, "2 (反转)".
QString shownValueText(const ProjectModel &model, int index);
