/*
 * Builds the comparison dialog. Two plain-text labels name the files and count the compared,
 * differing and uncomparable values. A four-column table holds one checkable row per differing
 * value, above a select-all box and the buttons. The name column's check states are the only
 * record of the user's choice: takenValues reads them row by row against the copied differing
 * list. showTickedCount runs after every item change and select-all click, and sets from that the
 * take button's enabled state and the select-all box's three states. exec returns Accepted,
 * Rejected or SetAsReference.
 */
#include "comparedialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem *plainItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Enabled but neither selectable nor editable, so only the name column's box responds to the
    // user.
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

QLabel *plainLabel(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(parent);
    // Plain-text format keeps a path or name that holds markup from being rendered as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return label;
}

} // namespace

CompareDialog::CompareDialog(const QString &thisPath, const QString &otherPath,
                             const Comparison &comparison, QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(this)), m_selectAll(new QCheckBox(this)),
      m_differing(comparison.differing)
{
    setObjectName(QStringLiteral("compareDialog"));
    setWindowTitle(tr("比较: ") + QDir::toNativeSeparators(otherPath));
    QLabel *files = plainLabel(
        tr("本项目: %1\n比较文件: %2")
            .arg(QDir::toNativeSeparators(thisPath), QDir::toNativeSeparators(otherPath)),
        this);
    files->setObjectName(QStringLiteral("label_CompareFiles"));
    files->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QString text = tr("比较了 %1 个参数, %2 个值不同")
                       .arg(comparison.comparedCount)
                       .arg(comparison.differing.size());
    if (!comparison.notCompared.isEmpty())
        text += tr(", %1 个无法比较").arg(comparison.notCompared.size());
    QLabel *summary = plainLabel(text, this);

    m_table->setObjectName(QStringLiteral("tableWidget_Compare"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({tr("参数"), tr("变量@地址"),
                                        tr("本项目 (%1)").arg(QFileInfo(thisPath).fileName()),
                                        tr("比较文件 (%1)").arg(QFileInfo(otherPath).fileName())});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    // Rows follow the order of m_differing, which takenValues relies on to map each row back to
    // its parameter.
    m_table->setRowCount(m_differing.size());
    for (int row = 0; row < m_differing.size(); ++row) {
        const DifferingValue &value = m_differing.at(row);
        auto *name = new QTableWidgetItem(value.name);
        // Only column 0 is checkable; it starts unchecked, so nothing is taken unless the user
        // ticks it.
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Unchecked);
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, plainItem(value.variable));
        m_table->setItem(row, 2, plainItem(value.thisText));
        m_table->setItem(row, 3, plainItem(value.otherText));
    }
    m_table->resizeColumnsToContents();

    m_selectAll->setObjectName(QStringLiteral("checkBox_SelectAll"));
    m_selectAll->setText(tr("全选"));
    // With no rows the box is disabled, and showTickedCount leaves it unchecked, because zero
    // ticked is tested before all ticked.
    m_selectAll->setEnabled(!m_differing.isEmpty());
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    m_take = buttons->addButton(tr("采用所选值"), QDialogButtonBox::AcceptRole);
    m_take->setObjectName(QStringLiteral("pushButton_TakeValues"));
    // Enter never takes values: taking them is a click, or Space on the focused button.
    m_take->setAutoDefault(false);
    m_take->setDefault(false);
    // Cancel is the default, so Enter in the dialog rejects.
    buttons->button(QDialogButtonBox::Cancel)->setDefault(true);
    QPushButton *reference = buttons->addButton(tr("设为参考"), QDialogButtonBox::ActionRole);
    reference->setObjectName(QStringLiteral("pushButton_SetReference"));
    reference->setToolTip(tr("在表格视图中把此文件的值列为参考值"));
    reference->setAutoDefault(false);
    // done with the custom code makes exec return SetAsReference instead of Accepted.
    connect(reference, &QPushButton::clicked, this, [this] { done(SetAsReference); });
    auto *bottom = new QHBoxLayout;
    bottom->addWidget(m_selectAll);
    bottom->addWidget(buttons, 1);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(files);
    layout->addWidget(summary);
    layout->addWidget(m_table);
    layout->addLayout(bottom);
    resize(860, 420);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A click ticks every row, or clears them all when all were ticked.
    connect(m_selectAll, &QCheckBox::clicked, this, [this] {
        // With 3 rows and 2 ticked, all is false and every row gets ticked; with all 3 ticked,
        // every row is cleared.
        const bool all = takenValues().size() == m_table->rowCount();
        for (int row = 0; row < m_table->rowCount(); ++row)
            m_table->item(row, 0)->setCheckState(all ? Qt::Unchecked : Qt::Checked);
        // Sets the box from the real count, overriding the state the click itself toggled it to.
        showTickedCount();
    });
    // Connected only after the rows are filled, so filling them triggers no recount per item.
    connect(m_table, &QTableWidget::itemChanged, this, &CompareDialog::showTickedCount);
    showTickedCount();
}

void CompareDialog::showTickedCount()
{
    const int ticked = takenValues().size();
    m_take->setEnabled(ticked > 0);
    // For example, 2 of 5 ticked shows the box partially checked.
    m_selectAll->setCheckState(ticked == 0                     ? Qt::Unchecked
                               : ticked == m_table->rowCount() ? Qt::Checked
                                                               : Qt::PartiallyChecked);
}

// Each pair is the parameter index and the other file's raw value bits, taken from m_differing for
// every checked row.
QVector<QPair<int, quint32>> CompareDialog::takenValues() const
{
    QVector<QPair<int, quint32>> values;
    for (int row = 0; row < m_differing.size(); ++row) {
        if (m_table->item(row, 0)->checkState() == Qt::Checked)
            values.append({m_differing.at(row).index, m_differing.at(row).otherBits});
    }
    return values;
}
