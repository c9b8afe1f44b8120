/*
 * A QTableView worked like a spreadsheet. The constructor sets row selection, fixed row heights
 * and sorting. keyPressEvent sends Ctrl+C to selectedRowsText, and it moves Enter or a printable
 * keystroke onto the column given by setEditColumn before the base class starts editing.
 * closeEditor then moves one row down when the editor closed with SubmitModelCache. goToEditCell
 * is the step these share: it moves the current index to the row's editable cell and leaves the
 * selection alone.
 */
#include "projecttableview.h"

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QKeyEvent>

#include <algorithm>

namespace {

// A cell's text on one line of its own: a tab or a line break would split it.
QString cellText(QString text)
{
    // Each tab, line feed or carriage return becomes a space, so "a\tb" is copied as "a b" and
    // stays in one column.
    for (QChar &c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r'))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace

ProjectTableView::ProjectTableView(QWidget *parent) : QTableView(parent)
{
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // AnyKeyPressed lets a printable key open the editor in the base class; keyPressEvent first
    // makes the edit column current so that key lands in the value cell.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                    QAbstractItemView::AnyKeyPressed);
    setAlternatingRowColors(true);
    setWordWrap(false);
    setSortingEnabled(true);
    verticalHeader()->hide();
    // Rows of one height need no measuring, however many there are.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
}

bool ProjectTableView::goToEditCell()
{
    const QModelIndex current = currentIndex();
    // With no edit column set (-1), Enter edits nothing and typing stays on the current cell.
    if (!current.isValid() || m_editColumn < 0)
        return false;
    const QModelIndex cell = current.siblingAtColumn(m_editColumn);
    // The model's flags decide; a row whose value cannot be edited leaves the current index where
    // it was.
    if (!(cell.flags() & Qt::ItemIsEditable))
        return false;
    // NoUpdate moves only the current index; the selected rows stay as they are.
    if (cell != current)
        selectionModel()->setCurrentIndex(cell, QItemSelectionModel::NoUpdate);
    return true;
}

void ProjectTableView::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QApplication::clipboard()->setText(selectedRowsText());
        event->accept();
        return;
    }
    // Only while no editor is open; an open editor handles its own keys.
    if (state() != EditingState) {
        const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        // Shift is allowed, so capitals count as typing, but Ctrl and Alt combinations stay
        // shortcuts and do not move the current cell.
        const bool typing = !event->text().isEmpty() && event->text().at(0).isPrint() &&
                            !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        // The event is accepted even when the row has nothing to edit, so a plain Enter never goes
        // on to the base class.
        if (enter && event->modifiers() == Qt::NoModifier) {
            if (goToEditCell())
                edit(currentIndex(), EditKeyPressed, event);
            event->accept();
            return;
        }
        if (typing)
            goToEditCell(); // the keystroke then starts the edit, as the first character
    }
    QTableView::keyPressEvent(event);
}

void ProjectTableView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // The base class closes the editor first; the current index is still the edited cell here.
    QTableView::closeEditor(editor, hint);
    // Enter committed the value: on to the next row, as in a spreadsheet.
    if (hint == QAbstractItemDelegate::SubmitModelCache) {
        // On the last row, or with no edit column, the sibling is invalid and the current cell
        // stays.
        const QModelIndex next = currentIndex().sibling(currentIndex().row() + 1, m_editColumn);
        if (next.isValid())
            setCurrentIndex(next);
    }
}

QString ProjectTableView::selectedRowsText() const
{
    // selectedIndexes lists every selected cell, so a row with five columns comes five times;
    // sorting and unique leave each row once, in ascending order.
    QVector<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    QVector<int> columns;
    // Visual order, so moved columns are copied as they are shown; hidden columns are left out.
    for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
        const int section = horizontalHeader()->logicalIndex(visual);
        if (!isColumnHidden(section))
            columns.append(section);
    }
    QStringList lines;
    QStringList cells;
    // The header line uses the same columns as the rows below it.
    for (const int section : qAsConst(columns))
        cells << cellText(model()->headerData(section, Qt::Horizontal).toString());
    lines << cells.join(QLatin1Char('\t'));
    for (const int row : qAsConst(rows)) {
        cells.clear();
        for (const int section : qAsConst(columns))
            cells << cellText(model()->index(row, section).data().toString());
        lines << cells.join(QLatin1Char('\t'));
    }
    // Every line ends with a line break, the last one too; with no rows selected, only the header
    // line is returned.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}
