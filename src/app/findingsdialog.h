#pragma once

#include <QDialog>
#include <QVector>

class QTableWidget;
struct Finding;
struct ParamInfo;

// "检查结果": what the check of the loaded pair found, one row a finding. Activating a row
// asks for the parameter's row in the editor. It stays open beside the window.
class FindingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit FindingsDialog(QWidget *parent = nullptr);

    // The findings on the parameters named: params is the table they refer to.
    void showFindings(const QVector<Finding> &findings, const QVector<ParamInfo> &params);
    QTableWidget *table() const { return m_table; }

signals:
    void parameterChosen(int index);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslate();

    QTableWidget *m_table;
};
