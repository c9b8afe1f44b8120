// The whole project in one table, instead of the pages while 表格视图 is down, and the
// reference its values are held against.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "messages.h"
#include "usersettings.h"

#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/searchbar.h"
#include "project/comparison.h"

#include <QCheckBox>
#include <QDir>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Settings key holding whether the table view was left on, restored at the next start.
const QString tableViewKey = QStringLiteral("editor/tableView");

} // namespace

// Adds the reference, clear-reference, only-different and table-view controls to the tool row;
// clear-reference and only-different stay disabled until a reference is set, and only-different is
// shown only with the table.
void MainWindow::setUpTable(QWidget *toolRow, QHBoxLayout *toolLayout)
{
    m_referenceButton = new QPushButton(toolRow);
    m_referenceButton->setObjectName(QStringLiteral("pushButton_Reference"));
    toolLayout->addWidget(m_referenceButton);
    m_clearReferenceButton = new QPushButton(toolRow);
    m_clearReferenceButton->setObjectName(QStringLiteral("pushButton_ClearReference"));
    m_clearReferenceButton->setEnabled(false);
    toolLayout->addWidget(m_clearReferenceButton);
    m_onlyDifferentBox = new QCheckBox(toolRow);
    m_onlyDifferentBox->setObjectName(QStringLiteral("checkBox_OnlyDifferent"));
    m_onlyDifferentBox->setEnabled(false);
    m_onlyDifferentBox->setVisible(false);
    toolLayout->addWidget(m_onlyDifferentBox);
    m_tableViewButton = new QPushButton(toolRow);
    m_tableViewButton->setObjectName(QStringLiteral("pushButton_TableView"));
    m_tableViewButton->setCheckable(true);
    toolLayout->addWidget(m_tableViewButton);

    // The table takes the pages' place; the pages stay built, bound and as they were.
    m_table = new ProjectTable(m_form->widget_Tab);
    m_table->setVisible(false);
    m_form->verticalLayout_4->addWidget(m_table);

    connect(m_referenceButton, &QPushButton::clicked, this, &MainWindow::chooseReference);
    connect(m_clearReferenceButton, &QPushButton::clicked, this, [this] {
        clearReference();
        appendLog(tr("清除参考"));
    });
    connect(m_onlyDifferentBox, &QCheckBox::toggled, this, &MainWindow::applyFilter);
    connect(m_tableViewButton, &QPushButton::toggled, this, [this](bool shown) {
        showTable(shown);
        userSettings().setValue(tableViewKey, shown);
    });
    // Restored after the toggled connection so a stored true shows the table at once; a stored
    // false leaves the unchecked button untouched and the pages shown.
    m_tableViewButton->setChecked(userSettings().value(tableViewKey, false).toBool());
}

void MainWindow::retranslateTable()
{
    m_referenceButton->setText(tr("参考文件..."));
    m_referenceButton->setToolTip(tr("把另一个参数文件或程序文件的值列为参考值"));
    m_clearReferenceButton->setText(tr("清除参考"));
    m_onlyDifferentBox->setText(tr("只看与参考不同"));
    m_tableViewButton->setText(tr("表格视图"));
    m_tableViewButton->setToolTip(tr("在一张表格中显示全部参数"));
}

bool MainWindow::tableShown() const
{
    return m_tableViewButton->isChecked();
}

void MainWindow::showTable(bool shown)
{
    // The pages skip filtering while hidden, so the search last applied to the table is applied to
    // them before they appear.
    if (!shown && m_pagesFilterStale) {
        m_editor->filterRows(m_searchBar->query(), m_searchBar->onlyChanged());
        m_pagesFilterStale = false;
    }
    m_form->tabWidget->setVisible(!shown);
    m_table->setVisible(shown);
    m_onlyDifferentBox->setVisible(shown);
    if (shown)
        m_table->setFocus();
}

void MainWindow::showProjectInTable()
{
    // The reference belongs to the pair it was set for.
    clearReference();
    // Edits are bound only when the editor holds a model, so with no project the table has nothing
    // to write through.
    m_table->setProject(m_editor->model(), m_editor->model() ? m_edits : nullptr);
}

void MainWindow::applyFilter()
{
    const QString query = m_searchBar->query();
    const bool onlyChanged = m_searchBar->onlyChanged();
    m_table->setFilter(query, onlyChanged, m_onlyDifferentBox->isChecked());
    // Hidden pages follow the search when they are shown again, not at every keystroke.
    m_pagesFilterStale = tableShown();
    // With the table shown, the count comes from its rows and the pages keep their old filter;
    // with the pages shown, they are filtered and give the count.
    if (m_pagesFilterStale)
        showSearchResult(m_table->shownRowCount());
    else
        showSearchResult(m_editor->filterRows(query, onlyChanged));
}

void MainWindow::chooseReference()
{
    // canSave stands here for a loaded pair, and prompts when there is none; the comparison read
    // alongside is not kept.
    if (!canSave())
        return;
    const QString path = chooseOtherFile(tr("参考文件"));
    Comparison comparison;
    ReferenceLoad reference;
    if (!path.isEmpty() && readOtherFile(path, &comparison, &reference))
        setReference(reference);
}

void MainWindow::setReference(const ReferenceLoad &load)
{
    // A count refusal carries its own full message; other refusals are prefixed with why the file
    // was not taken.
    if (load.refusal == ReferenceRefusal::CountInvalid) {
        prompt(Messages::promptText(load.text));
        return;
    }
    if (!load.ok()) {
        prompt(Messages::promptText(tr("不能设为参考: "), load.text));
        return;
    }
    // The table is given a pointer to this member, not a copy, so clearReference detaches the
    // table before resetting it.
    m_reference = load.reference;
    m_table->setReference(&m_reference);
    m_clearReferenceButton->setEnabled(true);
    m_onlyDifferentBox->setEnabled(true);
    appendLog(Messages::colouredValue(tr("设为参考"), Messages::green,
                                      QDir::toNativeSeparators(m_reference.path)));
    // The reference is seen in the table.
    m_tableViewButton->setChecked(true);
}

void MainWindow::clearReference()
{
    // Nothing to undo when no reference is set, so loading a pair without one leaves the controls
    // alone.
    if (!m_reference.isSet())
        return;
    m_table->setReference(nullptr);
    m_reference = Reference();
    m_clearReferenceButton->setEnabled(false);
    // Unchecking fires toggled, which refilters through applyFilter without the only-different
    // condition when the box was checked.
    m_onlyDifferentBox->setChecked(false);
    m_onlyDifferentBox->setEnabled(false);
}
