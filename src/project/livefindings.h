#pragma once

#include "paircheck.h"

#include <QStringList>
#include <QVector>

class ProjectModel;

// The pair check's findings, kept up to date as values are edited: a parameter's value
// findings are checked again whenever its value changes, while the findings on the files'
// structure stand as the load found them.
class LiveFindings
{
public:
    // Checks the model's pair as loaded.
    explicit LiveFindings(const ProjectModel &model);

    // Checks the parameter's value as it is now; true when its findings changed.
    bool recheck(int index);

    // Every finding, in the order checkPair gives them.
    QVector<Finding> all() const;
    int count() const { return m_count; }
    // The texts of the findings on one parameter.
    QStringList textsOf(int index) const;

private:
    const ProjectModel &m_model;
    QVector<Finding> m_tabFindings;
    // By parameter: its value findings, then its structural ones.
    QVector<QVector<Finding>> m_valueFindings;
    QVector<QVector<Finding>> m_structureFindings;
    int m_count = 0;
};
