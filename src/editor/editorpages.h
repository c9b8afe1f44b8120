#pragma once

#include "parametersearch.h"

#include "project/projectmodel.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVector>

#include <functional>

class QFrame;
class QLabel;
class QMenu;
class QTabWidget;
class QWidget;
class ValueEdits;

// The editor: one page of the tab widget per tab of a project, one row per parameter the
// tab lists. Every row is bound to its parameter's value in the model: it shows the value,
// hands every change of its widget's content to ValueEdits (typed or set from code, so that
// each is a step that can be undone), and follows the model whenever the value changes. A row is
// marked while its value differs from the loaded one, and its field while its text is no valid
// value.
class EditorPages : public QObject
{
    Q_OBJECT

public:
    explicit EditorPages(QTabWidget *tabWidget, QObject *parent = nullptr);

    // Replaces the pages by the model's; the model and the edits must outlive them
    // (clear() first).
    void build(ProjectModel *model, ValueEdits *edits);
    // Removes and deletes every page at once.
    void clear();

    ProjectModel *model() const { return m_model; }
    // The editors of a parameter, one per row that shows it, in the order of the pages.
    QVector<QWidget *> editorsOf(int index) const;
    // Brings the parameter's first row to the front and gives its editor the focus.
    void showEditor(int index);
    // The same for a row that the filter shows; a row it hides stays hidden.
    void revealEditor(int index);

    // Shows only the rows that the query finds (ParameterSearch), and with onlyChanged only
    // those whose value differs from the loaded one; tabs without such a row are dimmed, and
    // the first such row is brought into view. With no row to show, nothing is dimmed and
    // the current tab stays. Rows are hidden, never rebuilt. Returns how many rows are shown.
    int filterRows(const QString &query, bool onlyChanged);
    // Gives the next (or previous) row the filter shows the focus, after the one last
    // reached this way, across tabs and round the end; its tab comes to the front and the
    // row into view. False when no row is shown.
    bool focusMatch(bool forward);

    // Notes on parameters, such as what a check of the pair found: their rows' names are
    // marked and the notes added to their tooltips. Replaces earlier notes.
    void setNotes(const QHash<int, QStringList> &notes);
    // Replaces the notes on one parameter.
    void setNotes(int index, const QStringList &notes);

    // What a row's menu offers besides the edits, for the parameter of that row.
    using RowActions = std::function<void(QMenu *menu, int index)>;
    void setRowActions(const RowActions &actions) { m_rowActions = actions; }

signals:
    // The range check replaced a field's text by the bound it crossed.
    void valueClamped(int index, const QString &text, const QString &bound);

private:
    struct Row
    {
        QWidget *widget;
        QLabel *name;
        QWidget *editor;
        QFrame *mark;
        int index;
        int page;
        QString searchText; // ParameterSearch::searchTextOf
        bool shown = true;
    };

    QWidget *makeRow(QWidget *frame, int index, int page);
    QWidget *makeEditor(QWidget *row, int index);
    void showValue(int index);
    // A field's text set other than by typing: range checked at once, and one step.
    void takeTextFromCode(int index, const QString &text);
    void showMarks(const Row &row);
    void showRowMenu(const Row &row, const QPoint &globalPos);
    bool rowMatches(const Row &row) const;
    // Shows or hides a row and dims its tab when a filter leaves no row on it.
    void setRowShown(int rowNumber, bool shown);
    void dimEmptyTabs();
    void focusRow(int rowNumber);
    // Up and Down in a number field: the editor of the row above or below on its page.
    void focusNeighbour(int rowNumber, int step);
    bool eventFilter(QObject *watched, QEvent *event) override;

    QTabWidget *m_tabWidget;
    QPointer<ProjectModel> m_model;
    ValueEdits *m_edits = nullptr;
    QVector<Row> m_rows;                 // in page order
    QVector<QVector<int>> m_rowsOfParam; // indexes into m_rows, by parameter
    RowActions m_rowActions;
    QHash<int, QStringList> m_notes;
    ParameterSearch m_search;
    QHash<QObject *, int> m_rowOfEditor;
    QVector<int> m_shownOnPage;
    bool m_onlyChanged = false;
    int m_matchRow = -1;    // the row focusMatch reached last
    bool m_showing = false; // while the widgets are set to the model's value
};
