#pragma once

#include "project/comparison.h"

#include <QDialog>
#include <QPair>
#include <QVector>

class QCheckBox;
class QPushButton;
class QTableWidget;

// The values of the project that differ from another file's, one row each with a box to
// tick; "采用所选值" takes the other file's value for the ticked rows, "设为参考" pins the
// other file as the reference the values are held against. Nothing is ticked at first and
// Enter does not take: every value taken is one the user chose.
class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    // The result of exec() when the other file is to become the reference.
    static constexpr int SetAsReference = QDialog::Accepted + 1;

    // thisPath: the project's file of the kind compared (its parameter file or its image).
    CompareDialog(const QString &thisPath, const QString &otherPath, const Comparison &comparison,
                  QWidget *parent = nullptr);

    QTableWidget *table() const { return m_table; }
    QCheckBox *selectAllBox() const { return m_selectAll; }
    QPushButton *takeButton() const { return m_take; }
    // The ticked rows: each parameter with the other file's value.
    QVector<QPair<int, quint32>> takenValues() const;

private:
    void showTickedCount();

    QTableWidget *m_table;
    QCheckBox *m_selectAll;
    QPushButton *m_take;
    QVector<DifferingValue> m_differing;
};
