#pragma once

#include "parametersearch.h"

#include <QCollator>
#include <QSortFilterProxyModel>
#include <QVector>

#include <vector>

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
    // A cell's sort key, its text made once into a collation key: a sort compares each row
    // many times, and a text compared in the locale's order is slow to compare anew.
    struct CachedKey
    {
        int group;
        double number;
        QCollatorSortKey text;
    };

    void gatherSearchTexts();
    CachedKey cachedKey(int row, int section) const;
    void forgetKeys() { m_keySection = -1; }
    void updateKeys(const QModelIndex &first, const QModelIndex &last);

    ProjectTableModel *m_table;
    ParameterSearch m_search;
    bool m_onlyChanged = false;
    bool m_onlyDifferentFromReference = false;
    // What the search looks through, by source row, gathered once per project.
    QVector<QString> m_searchTexts;
    // The sort keys of the column last sorted by, by source row; kept up to date as values
    // change, so that sorting a changed row again compares it with the others' kept keys.
    mutable std::vector<CachedKey> m_keys;
    mutable int m_keySection = -1;
    QCollator m_collator;
};
