#pragma once

#include "parametersearch.h"

#include <QSortFilterProxyModel>
#include <QVector>

class ProjectTableModel;

// Sorts the project's table by any column and keeps the rows the search asks for: the
// search field's query, and only the changed values, or only those that differ from the
// reference. Rows are filtered, never rebuilt.
class ProjectTableFilter : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ProjectTableFilter(ProjectTableModel *table, QObject *parent = nullptr);

    void setFilter(const QString &query, bool onlyChanged, bool onlyDifferentFromReference);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    void gatherSearchTexts();

    ProjectTableModel *m_table;
    ParameterSearch m_search;
    bool m_onlyChanged = false;
    bool m_onlyDifferentFromReference = false;
    // What the search looks through, by source row, gathered once per project.
    QVector<QString> m_searchTexts;
};
