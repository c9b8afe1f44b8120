#pragma once

#include <QHash>
#include <QStringList>
#include <QWidget>

class ProjectModel;
class ProjectTableFilter;
class ProjectTableModel;
class ProjectTableView;
class ValueEdits;
struct Reference;

// The whole project in one table, beside the pages: every parameter a row, the values that
// matter side by side, sorted by any column and filtered as the pages are. It is built
// from the model, not from widgets, so it stays quick for the largest projects.
class ProjectTable : public QWidget
{
    Q_OBJECT

public:
    explicit ProjectTable(QWidget *parent = nullptr);

    // As EditorPages::build: the model and the edits must outlive the table or be
    // replaced first; null shows no project.
    void setProject(ProjectModel *model, ValueEdits *edits);
    void setNotes(const QHash<int, QStringList> &notes);
    void setNotes(int index, const QStringList &notes);
    // The reference, kept by the caller; null for none.
    void setReference(const Reference *reference);
    void setFilter(const QString &query, bool onlyChanged, bool onlyDifferentFromReference);
    // How many rows the filter leaves.
    int shownRowCount() const;
    // Makes the next (or previous) row current, round the end, and focuses the table, as
    // the search's F3 and Shift+F3 do on the pages. False when no row is shown.
    bool focusRow(bool forward);

    // The view is made when the table is first shown (or asked for): most sessions never
    // show it, and making it is a tenth of the window's start-up.
    ProjectTableView *view();
    ProjectTableModel *tableModel() const { return m_table; }
    ProjectTableFilter *filter() const { return m_filter; }

    void setVisible(bool visible) override;

protected:
    void changeEvent(QEvent *event) override;

private:
    void applyColumnWidths();

    ProjectTableModel *m_table;
    ProjectTableFilter *m_filter;
    ProjectTableView *m_view = nullptr;
};
