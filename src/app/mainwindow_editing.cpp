// What the window adds to the six operations: undo and redo, the search, the counts of the
// marks, shortcuts, and the questions asked before work would be lost.
#include "mainwindow.h"

#include "findingsdialog.h"
#include "mainwindowform.h"
#include "messages.h"
#include "openstate.h"
#include "recentfolders.h"

#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/searchbar.h"
#include "image/crc16.h"
#include "image/imagefile.h"
#include "project/projectmodel.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUndoStack>
#include <QVBoxLayout>

namespace {

// Asks a question with the window's prompt title and the given answers; returns the one
// chosen (the last answer, cancel, for Escape and closing the box).
int ask(QWidget *parent, const QString &text, const QStringList &answers)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("提示"), text, QMessageBox::NoButton,
                    parent);
    QVector<QAbstractButton *> buttons;
    for (int i = 0; i < answers.size(); ++i) {
        buttons.append(box.addButton(answers.at(i), i + 1 < answers.size()
                                                        ? QMessageBox::AcceptRole
                                                        : QMessageBox::RejectRole));
    }
    box.setDefaultButton(static_cast<QPushButton *>(buttons.first()));
    box.setEscapeButton(buttons.last());
    box.exec();
    const int chosen = buttons.indexOf(box.clickedButton());
    return chosen < 0 ? answers.size() - 1 : chosen;
}

} // namespace

void MainWindow::setUpEditing()
{
    m_undoStack = new QUndoStack(this);
    QAction *undo = m_undoStack->createUndoAction(this, QStringLiteral("撤销"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction *redo = m_undoStack->createRedoAction(this, QStringLiteral("重做"));
    redo->setShortcuts(
        {QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)});
    addActions({undo, redo});

    // Above the pages: the search, then the check's findings and the comparison.
    auto *toolRow = new QWidget(m_form->widget_Tab);
    auto *toolLayout = new QHBoxLayout(toolRow);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    m_searchBar = new SearchBar(toolRow);
    toolLayout->addWidget(m_searchBar, 1);
    m_findingsButton = new QPushButton(QStringLiteral("检查结果"), toolRow);
    m_findingsButton->setObjectName(QStringLiteral("pushButton_Findings"));
    m_findingsButton->setEnabled(false);
    toolLayout->addWidget(m_findingsButton);
    auto *compareButton = new QPushButton(QStringLiteral("比较文件..."), toolRow);
    compareButton->setObjectName(QStringLiteral("pushButton_Compare"));
    compareButton->setToolTip(QStringLiteral("与另一个参数文件或程序文件比较参数值"));
    toolLayout->addWidget(compareButton);
    setUpTable(toolRow, toolLayout);
    m_form->verticalLayout_4->insertWidget(0, toolRow);
    m_findingsDialog = new FindingsDialog(this);
    connect(m_findingsButton, &QPushButton::clicked, this, &MainWindow::openFindings);
    connect(compareButton, &QPushButton::clicked, this, &MainWindow::compareWithFile);
    connect(m_findingsDialog, &FindingsDialog::parameterChosen, m_editor, &EditorPages::showEditor);
    m_editor->setRowActions([this](QMenu *menu, int index) { addRowActions(menu, index); });
    connect(m_searchBar, &SearchBar::filterChanged, this, &MainWindow::applyFilter);
    connect(m_searchBar, &SearchBar::nextMatchRequested, this, [this] { goToMatch(true); });
    auto *find = new QAction(this);
    find->setShortcuts(QKeySequence::Find);
    connect(find, &QAction::triggered, m_searchBar, &SearchBar::focusSearch);
    auto *findNext = new QAction(this);
    findNext->setShortcut(QKeySequence(Qt::Key_F3));
    connect(findNext, &QAction::triggered, this, [this] { goToMatch(true); });
    auto *findPrevious = new QAction(this);
    findPrevious->setShortcut(QKeySequence(Qt::SHIFT + Qt::Key_F3));
    connect(findPrevious, &QAction::triggered, this, [this] { goToMatch(false); });
    addActions({find, findNext, findPrevious});

    m_statusLabel = new QLabel(this);
    m_statusLabel->setObjectName(QStringLiteral("label_Status"));
    statusBar()->addWidget(m_statusLabel);
    m_pairLabel = new QLabel(this);
    m_pairLabel->setObjectName(QStringLiteral("label_Pair"));
    m_pairLabel->setTextFormat(Qt::PlainText);
    statusBar()->addPermanentWidget(m_pairLabel);

    // The editor and the log share the height in a splitter, so the log can be made taller;
    // it starts at its least height and keeps it as the window grows.
    auto *splitter = new QSplitter(Qt::Vertical, m_form->mainWidget);
    splitter->setObjectName(QStringLiteral("splitter_EditorLog"));
    splitter->setChildrenCollapsible(false);
    m_form->verticalLayoutMain->removeWidget(m_form->__02verticalWidgetMid);
    m_form->verticalLayoutMain->removeWidget(m_form->__03verticalWidgetBottom);
    splitter->addWidget(m_form->__02verticalWidgetMid);
    splitter->addWidget(m_form->__03verticalWidgetBottom);
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 0);
    m_form->verticalLayoutMain->addWidget(splitter);
    m_form->textBrowser->setMaximumHeight(QWIDGETSIZE_MAX);
    // Neither side is squeezed below what its layout needs, where it would be cut off.
    for (QWidget *side : {m_form->__02verticalWidgetMid, m_form->__03verticalWidgetBottom})
        side->setMinimumHeight(side->minimumSizeHint().height());
    splitter->setSizes({QWIDGETSIZE_MAX, 0});
    showChangeState();
}

void MainWindow::setUpButtons()
{
    const struct
    {
        QPushButton *button;
        const char *toolTip;
        QKeySequence shortcut;
    } buttons[] = {
        {m_form->pushButton_NewProject, "重新载入模板程序和参数文件", QKeySequence()},
        {m_form->pushButton_OpenProgram, "打开程序文件 (Ctrl+O)",
         QKeySequence(Qt::CTRL + Qt::Key_O)},
        {m_form->pushButton_OpenConfig, "打开参数文件 (Ctrl+Shift+O)",
         QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O)},
        {m_form->pushButton_SaveProgram, "把参数写入程序并另存 (Ctrl+Shift+S)",
         QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S)},
        {m_form->pushButton_SaveConfig, "把参数另存为参数文件 (Ctrl+S)",
         QKeySequence(Qt::CTRL + Qt::Key_S)},
        {m_form->pushButton_AutoProgram, "用烧写程序烧写已保存的程序文件 (F5)",
         QKeySequence(Qt::Key_F5)},
    };
    for (const auto &entry : buttons) {
        entry.button->setToolTip(QString::fromUtf8(entry.toolTip));
        entry.button->setShortcut(entry.shortcut);
        // Enter presses a focused button, as Space does.
        entry.button->setAutoDefault(true);
    }
}

namespace {

// A message in the status bar hides its counts while it shows, so it goes after a while;
// the search field's tint stays as long as nothing matches.
constexpr int noMatchMessageMs = 5000;

} // namespace

void MainWindow::showSearchResult(int shown)
{
    const bool noMatch = !m_searchBar->query().trimmed().isEmpty() && shown == 0;
    m_searchBar->showNoMatch(noMatch);
    if (noMatch)
        statusBar()->showMessage(tr("没有匹配的参数"), noMatchMessageMs);
    else
        statusBar()->clearMessage();
}

void MainWindow::goToMatch(bool forward)
{
    // With nothing to look for, F3 asks what to look for.
    if (m_searchBar->query().trimmed().isEmpty() && !m_searchBar->onlyChanged()) {
        m_searchBar->focusSearch();
        return;
    }
    const bool found = tableShown() ? m_table->focusRow(forward) : m_editor->focusMatch(forward);
    if (!found && !m_searchBar->query().trimmed().isEmpty())
        statusBar()->showMessage(tr("没有匹配的参数"), noMatchMessageMs);
}

QString MainWindow::statusText() const
{
    // Only the project on show is counted: once a new pair is begun, none is.
    if (!m_model || !m_editor->model())
        return QString();
    return QStringLiteral("参数 %1 · 已修改 %2 · 无效 %3")
        .arg(m_model->paramCount())
        .arg(m_model->changedCount())
        .arg(m_model->invalidCount());
}

void MainWindow::showChangeState()
{
    setWindowModified(m_model && m_editor->model() && m_model->changedCount() > 0);
    m_statusLabel->setText(statusText());
}

QString MainWindow::dialogFolder(const QString &path) const
{
    if (!m_isNewProject)
        return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
    const QString recent = RecentFolders::lastPairFolder();
    return QFileInfo(recent).isDir() ? recent : QString();
}

bool MainWindow::mayDiscardChanges()
{
    // Only the values of a loaded pair on show can be lost: once a new pair was started,
    // its pages are gone and the question was asked then.
    if (!m_model || !m_projectLoaded || g_openState != OpenState::allIsOpen)
        return true;
    const int unsaved = m_model->countDifferences(m_savedValues);
    if (unsaved == 0)
        return true;
    switch (ask(this,
                Messages::promptText(
                    QStringLiteral("有 %1 个参数的修改尚未保存, 是否先保存?").arg(unsaved)),
                {QStringLiteral("保存程序"), QStringLiteral("保存参数"), QStringLiteral("放弃修改"),
                 QStringLiteral("取消")})) {
    case 0:
        return saveProgram();
    case 1:
        return saveConfig();
    case 2:
        return true;
    default:
        return false;
    }
}

bool MainWindow::mayFlash(QString *path)
{
    if (!m_model || !m_projectLoaded || g_openState != OpenState::allIsOpen ||
        m_model->countDifferences(m_programValues) == 0)
        return true;
    // The file as the programmer will read it; a HEX or S-record file's checksum is its flat
    // image's, as its name carries it.
    const ProgramFile file =
        readProgramFile(*path, imageFormatOf(*path), m_model->project().table.baseAddr);
    const QString checksum = file.ok() ? QStringLiteral("0x") + formatCrc16(crc16(file.image.bytes))
                                       : QStringLiteral("无法读取");
    const QString question =
        QStringLiteral("程序文件 ") + QDir::toNativeSeparators(*path).toHtmlEscaped() +
        QStringLiteral(" (CRC16: ") + checksum +
        QStringLiteral(") 不含当前修改的参数值。<br>要先保存程序, 还是烧写这个文件?");
    switch (
        ask(this, Messages::promptText(question),
            {QStringLiteral("先保存程序"), QStringLiteral("烧写此文件"), QStringLiteral("取消")})) {
    case 0:
        if (!saveProgram())
            return false;
        *path = m_savedProgramPath;
        return true;
    case 1:
        return true;
    default:
        return false;
    }
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (mayDiscardChanges())
        event->accept();
    else
        event->ignore();
}
