#pragma once

#include <QTableView>

// The table of the project, worked from the keyboard as a spreadsheet is: the arrows move,
// Enter or typing starts editing the row's current value, Enter commits it and moves down,
// Escape drops it; Ctrl+C copies the selected rows as tab-separated text with a header line.
class ProjectTableView : public QTableView
{
    Q_OBJECT

public:
    explicit ProjectTableView(QWidget *parent = nullptr);

    // The column edited when a row is; -1 for none.
    void setEditColumn(int section) { m_editColumn = section; }
    // The selected rows as a spreadsheet takes them: a header line, then one line per row
    // in the order shown, the shown columns separated by tabs.
    QString selectedRowsText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // Makes the current row's value cell current; false when the row has none to edit.
    bool goToEditCell();

    int m_editColumn = -1;
};
