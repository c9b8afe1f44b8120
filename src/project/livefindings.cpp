/*
 * Splits the pair check's findings into tab findings and, per parameter, separate value and
 * structural lists, so that one parameter's value findings can be swapped out when it is edited
 * while the structural ones stay as loaded. A running count keeps the total without walking every
 * list, and all() joins the lists again in checkPair's order.
 */
#include "livefindings.h"

#include "projectmodel.h"

namespace {

// Compares kind and text only, so two findings that differ in no other field than those texts
// leave are taken as the same.
bool sameFindings(const QVector<Finding> &a, const QVector<Finding> &b)
{
    if (a.size() != b.size())
        return false;
    for (int i = 0; i < a.size(); ++i) {
        if (a.at(i).kind != b.at(i).kind || a.at(i).text != b.at(i).text)
            return false;
    }
    return true;
}

} // namespace

LiveFindings::LiveFindings(const ProjectModel &model)
    : m_model(model), m_valueFindings(model.paramCount()), m_structureFindings(model.paramCount())
{
    const QVector<Finding> found = checkPair(model.project());
    for (const Finding &finding : found) {
        if (finding.param < 0)
            m_tabFindings.append(finding);
        else if (isValueFinding(finding.kind))
            m_valueFindings[finding.param].append(finding);
        else
            m_structureFindings[finding.param].append(finding);
    }
    // The total starts as checkPair's; recheck adjusts it by each list's change in length.
    m_count = found.size();
    // The model may already hold values other than the loaded ones.
    for (int i = 0; i < model.paramCount(); ++i) {
        if (model.isChanged(i))
            recheck(i);
    }
}

bool LiveFindings::recheck(int index)
{
    QVector<Finding> now =
        valueFindings(m_model.project(), index, m_model.value(index), m_model.isChanged(index));
    QVector<Finding> &kept = m_valueFindings[index];
    if (sameFindings(now, kept))
        return false;
    // E.g. one finding kept and three found now: the count grows by two.
    m_count += now.size() - kept.size();
    kept = std::move(now);
    return true;
}

QVector<Finding> LiveFindings::all() const
{
    QVector<Finding> findings;
    findings.reserve(m_count);
    findings += m_tabFindings;
    // Both per-parameter vectors are sized to paramCount, so one index walks them together,
    // putting each parameter's value findings before its structural ones.
    for (int i = 0; i < m_valueFindings.size(); ++i) {
        findings += m_valueFindings.at(i);
        findings += m_structureFindings.at(i);
    }
    return findings;
}

QStringList LiveFindings::textsOf(int index) const
{
    QStringList texts;
    for (const QVector<Finding> *list :
         {&m_valueFindings.at(index), &m_structureFindings.at(index)}) {
        for (const Finding &finding : *list)
            texts.append(finding.text);
    }
    return texts;
}
