#pragma once

#include "project/projectmodel.h"

#include <QObject>
#include <QPointer>
#include <QVector>

class QTabWidget;
class QWidget;

// The editor: one page of the tab widget per tab of a project, one row per parameter the
// tab lists. Every row is bound to its parameter's value in the model: it shows the value,
// reports the user's edits to the model, and follows the model when the value changes
// through another row. The range check runs on every row of a number.
class EditorPages : public QObject
{
    Q_OBJECT

public:
    explicit EditorPages(QTabWidget *tabWidget, QObject *parent = nullptr);

    // Replaces the pages by the model's; the model must outlive them (clear() first).
    void build(ProjectModel *model);
    // Removes and deletes every page at once.
    void clear();

    ProjectModel *model() const { return m_model; }
    // The editors of a parameter, one per row that shows it, in the order of the pages.
    QVector<QWidget *> editorsOf(int index) const;
    // Brings the parameter's first row to the front and gives its editor the focus.
    void showEditor(int index);

private:
    QWidget *makeRow(QWidget *frame, int index);
    QWidget *makeEditor(QWidget *row, int index);
    void clampToRange(int index, const QString &text);
    void showValue(int index);

    QTabWidget *m_tabWidget;
    QPointer<ProjectModel> m_model;
    QVector<QVector<QPointer<QWidget>>> m_editors; // by parameter index
};
