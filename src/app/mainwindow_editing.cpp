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
#include "project/programchecksum.h"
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
    QMessageBox box(QMessageBox::Question, MainWindow::tr("提示"), text, QMessageBox::NoButton,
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
    // Its actions come with the window's texts.
    m_undoStack = new QUndoStack(this);

    // Above the pages: the search, then the check's findings and the comparison.
    auto *toolRow = new QWidget(m_form->widget_Tab);
    auto *toolLayout = new QHBoxLayout(toolRow);
    toolLayout->setContentsMargins(0, 0, 0, 0);
    m_searchBar = new SearchBar(toolRow);
    toolLayout->addWidget(m_searchBar, 1);
    m_findingsButton = new QPushButton(toolRow);
    m_findingsButton->setObjectName(QStringLiteral("pushButton_Findings"));
    m_findingsButton->setEnabled(false);
    toolLayout->addWidget(m_findingsButton);
    m_compareButton = new QPushButton(toolRow);
    m_compareButton->setObjectName(QStringLiteral("pushButton_Compare"));
    toolLayout->addWidget(m_compareButton);
    setUpTable(toolRow, toolLayout);
    m_form->verticalLayout_4->insertWidget(0, toolRow);
    connect(m_findingsButton, &QPushButton::clicked, this, &MainWindow::openFindings);
    connect(m_compareButton, &QPushButton::clicked, this, &MainWindow::compareWithFile);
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
    connect(m_editor, &EditorPages::valueClamped, this, &MainWindow::noteClamp);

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

// The buttons' tooltips, which name these shortcuts, are set with the window's other texts.
void MainWindow::setUpButtons()
{
    const struct
    {
        QPushButton *button;
        QKeySequence shortcut;
    } buttons[] = {
        {m_form->pushButton_NewProject, QKeySequence()},
        {m_form->pushButton_OpenProgram, QKeySequence(Qt::CTRL + Qt::Key_O)},
        {m_form->pushButton_OpenConfig, QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_O)},
        {m_form->pushButton_SaveProgram, QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_S)},
        {m_form->pushButton_SaveConfig, QKeySequence(Qt::CTRL + Qt::Key_S)},
        {m_form->pushButton_AutoProgram, QKeySequence(Qt::Key_F5)},
    };
    for (const auto &entry : buttons) {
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
    return tr("参数 %1 · 已修改 %2 · 未保存 %3 · 无效 %4")
        .arg(m_model->paramCount())
        .arg(m_model->changedCount())
        .arg(m_model->unsavedCount())
        .arg(m_model->invalidCount());
}

void MainWindow::showChangeState()
{
    // The title carries the "[*]" placeholder only while something is unsaved, so that
    // otherwise it is the form's title exactly.
    static const QString placeholder = QStringLiteral("[*]");
    const bool unsaved = m_model && m_editor->model() && m_model->unsavedCount() > 0;
    QString title = windowTitle();
    title.remove(placeholder);
    if (unsaved) {
        setWindowTitle(title + placeholder);
        setWindowModified(true);
    } else {
        setWindowModified(false);
        setWindowTitle(title);
    }
    m_statusLabel->setText(statusText());
}

void MainWindow::noteClamp(int index, const QString &text, const QString &bound)
{
    const ParamInfo &param = m_model->params().at(index);
    statusBar()->showMessage(tr("%1: %2 超出范围 %3~%4，已改为 %5")
                                 .arg(param.name, text.trimmed(), QString::number(param.rangeMin),
                                      QString::number(param.rangeMax), bound),
                             clampNoteMilliseconds);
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
    const int unsaved = m_model->unsavedCount();
    if (unsaved == 0)
        return true;
    switch (ask(
        this, Messages::promptText(tr("有 %n 个参数的修改尚未保存, 是否先保存?", nullptr, unsaved)),
        {tr("保存程序"), tr("保存参数"), tr("放弃修改"), tr("取消")})) {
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
    const std::optional<quint16> crc =
        programFileChecksum(*path, m_model->project().table.baseAddr);
    const QString checksum = crc ? QStringLiteral("0x") + formatCrc16(*crc) : tr("无法读取");
    const QString question =
        tr("程序文件 %1 (CRC16: %2) 不含当前修改的参数值。<br>要先保存程序, 还是烧写这个文件?")
            .arg(QDir::toNativeSeparators(*path).toHtmlEscaped(), checksum);
    switch (ask(this, Messages::promptText(question),
                {tr("先保存程序"), tr("烧写此文件"), tr("取消")})) {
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
