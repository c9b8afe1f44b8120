// Choosing and loading the pair of files: New Project, Open Program, Open Config.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "messages.h"
#include "openstate.h"
#include "pairpartner.h"
#include "recentfolders.h"

#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/searchbar.h"
#include "editor/valueedits.h"
#include "image/crc16.h"
#include "image/imageformat.h"
#include "params/valuetext.h"
#include "project/livefindings.h"
#include "project/problemtext.h"
#include "project/projectmodel.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QTextBrowser>
#include <QUndoStack>

void MainWindow::on_pushButton_NewProject_clicked()
{
    if (!mayDiscardChanges())
        return;
    m_form->textBrowser->clear();
    m_programPath = applicationDir() + QStringLiteral("/Template/Torvane.bin");
    m_configPath = applicationDir() + QStringLiteral("/Template/Torvane.ini");
    m_startNewPair = true;
    m_isNewProject = true;
    m_savedProgramPath.clear();
    loadProject();
}

const MainWindow::PairFileKind &MainWindow::programFile()
{
    static const MainWindow::PairFileKind kind{
        OpenState::programIsOpen,     QT_TR_NOOP("程序文件已打开, 接下来请打开参数文件"),
        programFileFilters,           QT_TR_NOOP("已选择程序文件"),
        QT_TR_NOOP("请打开参数文件"), programPartnerOf};
    return kind;
}

const MainWindow::PairFileKind &MainWindow::configFile()
{
    static const MainWindow::PairFileKind kind{
        OpenState::configIsOpen,
        QT_TR_NOOP("参数文件已打开, 接下来请打开程序文件"),
        [] { return QStringList{QStringLiteral("ini file(*.ini)")}; },
        QT_TR_NOOP("已选择参数文件"),
        QT_TR_NOOP("请打开程序文件"),
        configPartnerOf};
    return kind;
}

void MainWindow::on_pushButton_OpenProgram_clicked()
{
    openPairFile(m_programPath, programFile());
}

void MainWindow::on_pushButton_OpenConfig_clicked()
{
    openPairFile(m_configPath, configFile());
}

// Both files at once, as picking the program file and then the parameter file does; nothing
// is left to open next, so nothing says what to open next.
void MainWindow::openPair(const QString &programPath, const QString &configPath)
{
    m_startNewPair = true;
    acceptPairFile(m_programPath, programFile(), programPath);
    acceptPairFile(m_configPath, configFile(), configPath);
}

// Open Program and Open Config: the first file of a pair starts a new pair, the second
// completes it and loads the project.
void MainWindow::openPairFile(QString &path, const PairFileKind &kind)
{
    if (g_openState == kind.openState) {
        prompt(Messages::promptText(tr(kind.alreadyOpen)));
        return;
    }
    const QString chosen = chooseExistingFile(kind, path);
    if (chosen.isEmpty() || (m_startNewPair && !mayDiscardChanges()))
        return;
    const bool startsPair = m_startNewPair;
    acceptPairFile(path, kind, chosen);
    if (startsPair)
        appendLog(Messages::instruction(tr(kind.nextFile)));
}

// A file picked for the pair: it starts a new pair or completes the one begun.
void MainWindow::acceptPairFile(QString &path, const PairFileKind &kind, const QString &chosen)
{
    m_savedProgramPath.clear();
    path = chosen;
    if (&kind == &programFile() && imageFormatOf(chosen) != ImageFormat::Binary)
        m_recordFileOpened = true;
    if (m_startNewPair) {
        startPairWith(path, kind);
    } else {
        loadProject();
        m_startNewPair = true;
    }
    m_isNewProject = false;
}

QString MainWindow::chooseExistingFile(const PairFileKind &kind, const QString &path)
{
    QFileDialog dialog(this, Qt::Dialog);
    const QStringList nameFilters = kind.nameFilters();
    dialog.setNameFilters(nameFilters);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // The second file of a pair is looked for beside the first, and proposed when one of
    // its name is there; the user confirms it or picks another.
    const QString &first = &kind == &programFile() ? m_configPath : m_programPath;
    const bool completing = !m_startNewPair && !first.isEmpty();
    const QString partner = completing ? kind.partnerOf(first) : QString();
    const QString folder = completing ? QFileInfo(first).absolutePath() : dialogFolder(path);
    if (!folder.isEmpty())
        dialog.setDirectory(folder);
    // Once a HEX or S-record file was opened, every program file is offered first.
    if (nameFilters.size() > 1 &&
        (m_recordFileOpened ||
         (!partner.isEmpty() && imageFormatOf(partner) != ImageFormat::Binary)))
        dialog.selectNameFilter(nameFilters.at(1));
    if (!partner.isEmpty())
        dialog.selectFile(partner);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// The first file of a new pair: the window is cleared and the user told what comes next.
void MainWindow::startPairWith(QString &path, const PairFileKind &kind)
{
    m_form->textBrowser->clear();
    m_editor->clear();
    showProjectInTable();
    m_liveFindings.reset();
    showFindings();
    showChangeState();
    path = QDir::toNativeSeparators(path);
    appendLog(Messages::colouredValue(tr(kind.chosenLabel), Messages::green, path));
    m_startNewPair = false;
    g_openState = kind.openState;
    showPair();
}

void MainWindow::showPair()
{
    QStringList names;
    QStringList paths;
    const auto name = [&](const QString &label, const QString &path) {
        names << QFileInfo(path).fileName();
        paths << label + QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    };
    if (g_openState == OpenState::allIsOpen && m_projectLoaded) {
        name(tr("程序文件: "), m_programPath);
        name(tr("参数文件: "), m_configPath);
    } else if (g_openState == OpenState::programIsOpen) {
        name(tr("程序文件: "), m_programPath);
    } else if (g_openState == OpenState::configIsOpen) {
        name(tr("参数文件: "), m_configPath);
    }
    m_pairLabel->setText(names.join(QStringLiteral(" · ")));
    m_pairLabel->setToolTip(paths.join(QLatin1Char('\n')));
}

void MainWindow::loadProject()
{
    const PairLoad load = loadPair(m_configPath, m_programPath);
    if (!loadParameterFile(load) || !loadProgramFile(load)) {
        m_projectLoaded = false;
        showPair();
        return;
    }
    m_projectLoaded = true;
    g_openState = OpenState::allIsOpen;
    if (!m_isNewProject)
        RecentFolders::remember(m_programPath);
    buildEditorTabs(load.project);
    showFindings();
    showPair();
}

// Reports the parameter file of a load: a file that could not be read is refused before
// anything of it is shown.
bool MainWindow::loadParameterFile(const PairLoad &load)
{
    if (!load.configRead()) {
        prompt(Messages::cannotOpen(QDir::toNativeSeparators(m_configPath),
                                    fileProblemText(load.fileStatus)));
        return false;
    }
    if (m_isNewProject) {
        appendLog(tr("新建参数文件"));
    } else {
        m_configPath = QDir::toNativeSeparators(m_configPath);
        appendLog(Messages::colouredValue(tr("打开参数文件"), Messages::green, m_configPath));
    }
    appendLog(
        Messages::colouredValue(tr("芯片型号"), Messages::green, load.project.table.chipSeries));
    if (load.problem != LoadProblem::ParamCountInvalid)
        return true;
    prompt(Messages::paramCountInvalid());
    const ParameterTable &table = load.project.table;
    if (table.tooLarge)
        appendLog(
            Messages::instruction(tr("参数文件声明 %1 个参数, 含 %2 个段, 超过上限 %3, 未加载")
                                      .arg(quint32(table.paramCount))
                                      .arg(table.sectionCount)
                                      .arg(maxParameterSections)));
    return false;
}

bool MainWindow::loadProgramFile(const PairLoad &load)
{
    if (load.problem == LoadProblem::ProgramUnreadable) {
        prompt(Messages::cannotOpen(QDir::toNativeSeparators(m_programPath),
                                    load.imageError ? imageReadErrorText(*load.imageError)
                                                    : fileProblemText(load.fileStatus)));
        return false;
    }
    m_programData = load.project.image;
    if (load.problem == LoadProblem::AddressOutsideImage) {
        prompt(Messages::addressOutsideFile());
        logOutsideImage(load.project.table.params, load.project.image.size(),
                        load.project.imageBase);
        return false;
    }
    if (m_isNewProject) {
        appendLog(tr("新建程序文件"));
    } else {
        m_programPath = QDir::toNativeSeparators(m_programPath);
        appendLog(Messages::colouredValue(tr("打开程序文件"), Messages::purple, m_programPath));
    }
    const Project &project = load.project;
    if (project.imageFormat != ImageFormat::Binary) {
        // The checksum, as the saved names', is of the flat image the records make.
        appendLog(tr("程序文件格式 %1, 数据起始地址 %2, 展开后 %3 字节")
                      .arg(imageFormatName(project.imageFormat), addressText(project.imageBase))
                      .arg(m_programData.size()));
        if (project.imageBase != project.table.baseAddr)
            appendLog(Messages::instruction(
                tr("程序数据起始地址 %1 与参数文件的 base_addr %2 不同, "
                   "参数按绝对地址定位")
                    .arg(addressText(project.imageBase), addressText(project.table.baseAddr))));
    }
    appendLog(Messages::colouredValue(tr("程序文件CRC16:"), Messages::purple,
                                      QStringLiteral("0x") + formatCrc16(crc16(m_programData))));
    return true;
}

// The editor shows the new project; the one it showed before goes with its pages.
void MainWindow::buildEditorTabs(const Project &project)
{
    ProjectModel *const previous = m_model;
    ValueEdits *const previousEdits = m_edits;
    m_undoStack->clear();
    m_liveFindings.reset();
    m_model = new ProjectModel(project, this);
    m_liveFindings = std::make_unique<LiveFindings>(*m_model);
    m_edits = new ValueEdits(m_model, m_undoStack, this);
    m_editor->build(m_model, m_edits);
    showProjectInTable();
    delete previousEdits;
    delete previous;
    m_programValues = m_model->values();
    connect(m_model, &ProjectModel::valueChanged, this, &MainWindow::showChangeState);
    // Undo and redo show what they change: its tab, its row, its field focused.
    connect(m_edits, &ValueEdits::stepReplayed, m_editor,
            [this](const QVector<int> &indexes) { m_editor->revealEditor(indexes.first()); });
    // A new pair opens unfiltered: a search or 只看已修改 of the last one would hide its rows.
    m_searchBar->reset();
    connect(m_model, &ProjectModel::saved, this, &MainWindow::showChangeState);
    connect(m_model, &ProjectModel::valueChanged, this, &MainWindow::recheckFindings);
    showChangeState();
}
