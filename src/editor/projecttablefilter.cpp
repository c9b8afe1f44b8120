#include "projecttablefilter.h"

#include "projecttablemodel.h"

#include "project/projectmodel.h"
#include "project/reference.h"

ProjectTableFilter::ProjectTableFilter(ProjectTableModel *table, QObject *parent)
    : QSortFilterProxyModel(parent), m_table(table)
{
    // Before the proxy's own: the keys must be new when it sorts a changed row again.
    connect(table, &QAbstractItemModel::dataChanged, this, &ProjectTableFilter::updateKeys);
    connect(table, &QAbstractItemModel::modelReset, this, &ProjectTableFilter::forgetKeys);
    connect(table, &QAbstractItemModel::columnsInserted, this, &ProjectTableFilter::forgetKeys);
    connect(table, &QAbstractItemModel::columnsRemoved, this, &ProjectTableFilter::forgetKeys);
    // Before the proxy's own too: its reset filters every row of the new project.
    connect(table, &QAbstractItemModel::modelReset, this, &ProjectTableFilter::gatherSearchTexts);
    setSourceModel(table);
    // A value edited, or a reference set, sorts and filters its row again at once.
    setDynamicSortFilter(true);
    gatherSearchTexts();
}

void ProjectTableFilter::gatherSearchTexts()
{
    m_searchTexts.clear();
    if (const ProjectModel *model = m_table->projectModel()) {
        m_searchTexts.reserve(model->paramCount());
        for (const ParamInfo &param : model->params())
            m_searchTexts.append(ParameterSearch::searchTextOf(param));
    }
}

void ProjectTableFilter::setFilter(const QString &query, bool onlyChanged,
                                   bool onlyDifferentFromReference)
{
    m_search = ParameterSearch(query);
    m_onlyChanged = onlyChanged;
    m_onlyDifferentFromReference = onlyDifferentFromReference;
    invalidateFilter();
}

bool ProjectTableFilter::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const ProjectModel *model = m_table->projectModel();
    if (!model)
        return true;
    if (m_onlyChanged && !model->isChanged(sourceRow))
        return false;
    if (m_onlyDifferentFromReference &&
        !(m_table->reference() && m_table->reference()->differs(*model, sourceRow)))
        return false;
    return m_search.matches(m_searchTexts.at(sourceRow), model->params().at(sourceRow));
}

ProjectTableFilter::CachedKey ProjectTableFilter::cachedKey(int row, int section) const
{
    const ProjectTableModel::SortKey key = m_table->sortKey(row, section);
    return CachedKey{key.group, key.number, m_collator.sortKey(key.text)};
}

void ProjectTableFilter::updateKeys(const QModelIndex &first, const QModelIndex &last)
{
    if (m_keySection < 0 || m_keys.size() != size_t(m_table->rowCount()))
        return;
    for (int row = first.row(); row <= last.row(); ++row)
        m_keys[size_t(row)] = cachedKey(row, m_keySection);
}

bool ProjectTableFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    // While columns come and go, the proxy may ask about a column that is not there.
    if (!left.isValid() || !right.isValid())
        return QSortFilterProxyModel::lessThan(left, right);
    // The keys of another column, or of rows counted before a change, are made again.
    if (m_keySection != left.column() || m_keys.size() != size_t(m_table->rowCount())) {
        m_keys.clear();
        m_keys.reserve(size_t(m_table->rowCount()));
        for (int row = 0; row < m_table->rowCount(); ++row)
            m_keys.push_back(cachedKey(row, left.column()));
        m_keySection = left.column();
    }
    const CachedKey &a = m_keys[size_t(left.row())];
    const CachedKey &b = m_keys[size_t(right.row())];
    if (a.group != b.group)
        return a.group < b.group;
    if (a.group == ProjectTableModel::SortKey::Number)
        return a.number < b.number;
    return a.text.compare(b.text) < 0;
}
