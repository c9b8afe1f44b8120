#pragma once

#include "project.h"

#include <QObject>
#include <QVector>

// The project being edited: the pair as loaded, and each parameter's value now. Every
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

    quint32 value(int index) const { return m_values.at(index).bits; }
    QString text(int index) const { return m_values.at(index).text; }
    QString loadedText(int index) const { return m_values.at(index).loadedText; }
    bool isValid(int index) const { return m_values.at(index).valid; }
    // Whether the value differs from the loaded one; an invalid text always does.
    bool isChanged(int index) const;
    int changedCount() const { return m_changedCount; }
    int invalidCount() const { return m_invalidCount; }

    // A typed text: kept as it stands, read by the parameter's type.
    void setText(int index, const QString &text);
    // A value chosen or restored as bits: its text becomes the value's usual form.
    void setValue(int index, quint32 value);

signals:
    void valueChanged(int index);

private:
    struct Value
    {
        quint32 bits = 0;
        QString text;
        QString loadedText;
        bool valid = true;
        bool shown = false;
    };

    void replace(int index, const Value &value);

    const Project m_project;
    QVector<Value> m_values;
    int m_changedCount = 0;
    int m_invalidCount = 0;
};
