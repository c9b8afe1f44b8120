/*
 * Fills a two-column, row-selecting table with one row per finding. The subject column names the
 * parameter, tab or file, and stores the finding's parameter index under Qt::UserRole. Clicking or
 * activating a row emits parameterChosen with that index when it is non-negative. Title and
 * headers are set in retranslate, which runs at construction and on each language change, so they
 * follow the current translation.
 */
#include "findingsdialog.h"

#include "project/paircheck.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHeaderView>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Which parameter or tab a finding is about, as the first column shows it.
QString subjectOf(const QVector<ParamInfo> &params, const Finding &finding)
{
    // param is 0-based and shown 1-based with its name, so param 4 shows as "#5" followed by the
    // name; params must hold that index.
    if (finding.param >= 0)
        return QStringLiteral("#%1 %2").arg(finding.param + 1).arg(params.at(finding.param).name);
    if (finding.tab >= 0)
        return FindingsDialog::tr("标签页 %1").arg(finding.tab + 1);
    // A finding tied to neither a parameter nor a tab is about the file itself when its kind says
    // so, and otherwise about the tab list.
    if (finding.kind == FindingKind::NotAParameterFile)
        return FindingsDialog::tr("参数文件");
    return FindingsDialog::tr("标签页列表");
}

QTableWidgetItem *plainItem(const QString &text)
{
    auto *item = new QTableWidgetItem(text);
    // Selectable but not editable, so rows can be highlighted and activated without changing their
    // text.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

} // namespace

FindingsDialog::FindingsDialog(QWidget *parent) : QDialog(parent), m_table(new QTableWidget(this))
{
    setObjectName(QStringLiteral("findingsDialog"));
    m_table->setObjectName(QStringLiteral("tableWidget_Findings"));
    m_table->setColumnCount(2);
    m_table->horizontalHeader()->setStretchLastSection(true);
    m_table->verticalHeader()->hide();
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_table);
    layout->addWidget(buttons);
    resize(760, 360);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_table, &QTableWidget::cellActivated, this, [this](int row) {
        // Rows about a tab or the file store a negative param, so activating them emits nothing.
        const int index = m_table->item(row, 0)->data(Qt::UserRole).toInt();
        if (index >= 0)
            emit parameterChosen(index);
    });
    // Forwarding clicks as activations makes a single click choose a row, whatever the platform's
    // activation gesture is.
    connect(m_table, &QTableWidget::cellClicked, m_table, &QTableWidget::cellActivated);
    retranslate();
}

void FindingsDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    // The base class still handles the event after the texts are updated.
    QDialog::changeEvent(event);
}

void FindingsDialog::retranslate()
{
    setWindowTitle(tr("检查结果"));
    m_table->setHorizontalHeaderLabels({tr("参数"), tr("问题")});
}

void FindingsDialog::showFindings(const QVector<Finding> &findings,
                                  const QVector<ParamInfo> &params)
{
    // Earlier rows are dropped past the new count, and setItem replaces the rest.
    m_table->setRowCount(findings.size());
    for (int row = 0; row < findings.size(); ++row) {
        const Finding &finding = findings.at(row);
        QTableWidgetItem *subject = plainItem(subjectOf(params, finding));
        subject->setData(Qt::UserRole, finding.param);
        m_table->setItem(row, 0, subject);
        m_table->setItem(row, 1, plainItem(finding.text));
    }
    // Only the subject column is sized to fit; the problem column stretches to the dialog's width.
    m_table->resizeColumnToContents(0);
}
