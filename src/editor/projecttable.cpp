/*
 * Joins the table model, its sort and filter proxy and a view in one widget. Callers set the
 * project, notes, reference and filter here, and each call is passed on to the model or the proxy.
 * The view is built only on first show or first request. After that, column widths are applied
 * again whenever the model inserts or removes the reference column.
 */
#include "projecttable.h"

#include "celltextdelegate.h"
#include "currentvaluedelegate.h"
#include "projecttablefilter.h"
#include "projecttablemodel.h"
#include "projecttableview.h"

#include <QEvent>
#include <QHeaderView>
#include <QVBoxLayout>

namespace {

// Widths to start with, by column: measuring every row's text would cost a frame.
const int startWidths[] = {56, 160, 150, 120, 90, 120, 120, 120, 120, 100, 200, 120};

} // namespace

ProjectTable::ProjectTable(QWidget *parent)
    : QWidget(parent), m_table(new ProjectTableModel(this)),
      m_filter(new ProjectTableFilter(m_table, this))
{
    setObjectName(QStringLiteral("projectTable"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // The reference column comes and goes; every other column keeps its width.
    connect(m_table, &QAbstractItemModel::columnsInserted, this, &ProjectTable::applyColumnWidths);
    connect(m_table, &QAbstractItemModel::columnsRemoved, this, &ProjectTable::applyColumnWidths);
}

ProjectTableView *ProjectTable::view()
{
    // Once made, the same view is returned; every later call does nothing more.
    if (m_view)
        return m_view;
    m_view = new ProjectTableView(this);
    m_view->setObjectName(QStringLiteral("tableView_Parameters"));
    m_view->setModel(m_filter);
    m_view->setItemDelegate(new CellTextDelegate(m_view));
    m_view->setItemDelegateForColumn(m_table->sectionOf(ProjectTableModel::Column::Current),
                                     new CurrentValueDelegate(m_view));
    m_view->setEditColumn(m_table->sectionOf(ProjectTableModel::Column::Current));
    // Sorting at once gives the proxy a sort column, so rows are ordered by the first section from
    // the start.
    m_view->sortByColumn(0, Qt::AscendingOrder);
    setFocusProxy(m_view);
    layout()->addWidget(m_view);
    applyColumnWidths();
    return m_view;
}

void ProjectTable::setVisible(bool visible)
{
    // The view is made before the base class shows the widget, so the table is in place when it
    // appears.
    if (visible)
        view();
    QWidget::setVisible(visible);
}

void ProjectTable::applyColumnWidths()
{
    if (!m_view)
        return;
    for (int section = 0; section < m_table->columnCount(); ++section)
        m_view->setColumnWidth(section, startWidths[int(m_table->columnAt(section))]);
}

void ProjectTable::setProject(ProjectModel *model, ValueEdits *edits)
{
    m_table->setProject(model, edits);
}

void ProjectTable::setNotes(const QHash<int, QStringList> &notes)
{
    m_table->setNotes(notes);
}

void ProjectTable::setNotes(int index, const QStringList &notes)
{
    m_table->setNotes(index, notes);
}

void ProjectTable::setReference(const Reference *reference)
{
    m_table->setReference(reference);
}

void ProjectTable::setFilter(const QString &query, bool onlyChanged,
                             bool onlyDifferentFromReference)
{
    m_filter->setFilter(query, onlyChanged, onlyDifferentFromReference);
}

int ProjectTable::shownRowCount() const
{
    return m_filter->rowCount();
}

bool ProjectTable::focusRow(bool forward)
{
    const int rows = m_filter->rowCount();
    if (rows == 0)
        return false;
    // Calling view() makes the view if it does not exist yet, so m_view is set for the steps
    // below.
    const QModelIndex current = view()->currentIndex();
    // Adding rows - 1 instead of subtracting 1 keeps the result non-negative. With 5 rows, forward
    // from row 4 gives (4+1)%5 = 0, and backward from row 0 gives (0+4)%5 = 4.
    const int row = !current.isValid() ? (forward ? 0 : rows - 1)
                                       : (current.row() + (forward ? 1 : rows - 1)) % rows;
    const QModelIndex next = m_filter->index(row, current.isValid() ? current.column() : 0);
    m_view->setCurrentIndex(next);
    m_view->scrollTo(next);
    m_view->setFocus(Qt::ShortcutFocusReason);
    return true;
}

void ProjectTable::changeEvent(QEvent *event)
{
    // Retranslating re-emits the headers and every cell; the base class still gets the event.
    if (event->type() == QEvent::LanguageChange)
        m_table->retranslate();
    QWidget::changeEvent(event);
}
