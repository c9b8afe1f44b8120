#pragma once

#include <QDialog>
#include <QVector>

class ProjectModel;
class QTableWidget;
struct Finding;

// "检查结果": what the check of the loaded pair found, one row a finding. Activating a row
// asks for the parameter's row in the editor. It stays open beside the window.
class FindingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindingsDialog(QWidget *parent = nullptr);

    void showFindings(const ProjectModel &model, const QVector<Finding> &findings);
    QTableWidget *table() const { return m_table; }

signals:
    void parameterChosen(int index);

private:
    QTableWidget *m_table;
};
