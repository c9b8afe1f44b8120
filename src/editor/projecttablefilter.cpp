#include "projecttablefilter.h"

#include "projecttablemodel.h"

#include "project/projectmodel.h"
#include "project/reference.h"

ProjectTableFilter::ProjectTableFilter(ProjectTableModel *table, QObject *parent)
    : QSortFilterProxyModel(parent), m_table(table)
{
    setSourceModel(table);
    // A value edited, or a reference set, sorts and filters its row again at once.
    setDynamicSortFilter(true);
    connect(table, &QAbstractItemModel::modelReset, this, &ProjectTableFilter::gatherSearchTexts);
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
    invalidateFilter();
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

bool ProjectTableFilter::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    return m_table->lessThan(left.row(), right.row(), left.column());
}
