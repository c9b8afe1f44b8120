#include "comparedialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidgetItem *plainItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

} // namespace

CompareDialog::CompareDialog(const QString &otherPath, const Comparison &comparison,
                             QWidget *parent)
    : QDialog(parent), m_table(new QTableWidget(this)), m_differing(comparison.differing)
{
    setObjectName(QStringLiteral("compareDialog"));
    setWindowTitle(QStringLiteral("比较: ") + QDir::toNativeSeparators(otherPath));
    auto *summary = new QLabel(this);
    summary->setTextFormat(Qt::PlainText);
    QString text = QStringLiteral("比较了 %1 个参数, %2 个值不同")
                       .arg(comparison.comparedCount)
                       .arg(comparison.differing.size());
    if (!comparison.notCompared.isEmpty())
        text += QStringLiteral(", %1 个无法比较").arg(comparison.notCompared.size());
    summary->setText(text);

    m_table->setObjectName(QStringLiteral("tableWidget_Compare"));
    m_table->setColumnCount(4);
    m_table->setHorizontalHeaderLabels({QStringLiteral("参数"), QStringLiteral("变量@地址"),
                                        QStringLiteral("本项目"), QStringLiteral("比较文件")});
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setRowCount(m_differing.size());
    for (int row = 0; row < m_differing.size(); ++row) {
        const DifferingValue &value = m_differing.at(row);
        auto *name = new QTableWidgetItem(value.name);
        name->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        name->setCheckState(Qt::Checked);
        m_table->setItem(row, 0, name);
        m_table->setItem(row, 1, plainItem(value.variable));
        m_table->setItem(row, 2, plainItem(value.thisText));
        m_table->setItem(row, 3, plainItem(value.otherText));
    }
    m_table->resizeColumnsToContents();

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Cancel, this);
    QPushButton *take =
        buttons->addButton(QStringLiteral("采用所选值"), QDialogButtonBox::AcceptRole);
    take->setObjectName(QStringLiteral("pushButton_TakeValues"));
    take->setEnabled(!m_differing.isEmpty());
    QPushButton *reference = buttons->addButton(tr("设为参考"), QDialogButtonBox::ActionRole);
    reference->setObjectName(QStringLiteral("pushButton_SetReference"));
    reference->setToolTip(tr("在表格视图中把此文件的值列为参考值"));
    connect(reference, &QPushButton::clicked, this, [this] { done(SetAsReference); });
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(860, 420);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QVector<QPair<int, quint32>> CompareDialog::takenValues() const
{
    QVector<QPair<int, quint32>> values;
    for (int row = 0; row < m_differing.size(); ++row) {
        if (m_table->item(row, 0)->checkState() == Qt::Checked)
            values.append({m_differing.at(row).index, m_differing.at(row).otherBits});
    }
    return values;
}
