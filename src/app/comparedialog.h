#pragma once

#include "project/comparison.h"

#include <QDialog>
#include <QPair>
#include <QVector>

class QTableWidget;

// The values of the project that differ from another file's, one row each with a box to
// tick; "采用所选值" takes the other file's value for the ticked rows, "设为参考" pins the
// other file as the reference the values are held against.
class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    // The result of exec() when the other file is to become the reference.
    static constexpr int SetAsReference = QDialog::Accepted + 1;

    CompareDialog(const QString &otherPath, const Comparison &comparison,
                  QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    // The ticked rows: each parameter with the other file's value.
    QVector<QPair<int, quint32>> takenValues() const;

private:
    QTableWidget *m_table;
    QVector<DifferingValue> m_differing;
};
