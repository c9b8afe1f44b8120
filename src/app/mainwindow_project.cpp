// Choosing and loading the pair of files: New Project, Open Program, Open Config.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "messages.h"
#include "openstate.h"

#include "editor/editorpages.h"
#include "editor/rangecheck.h"
#include "image/crc16.h"
#include "image/programimage.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextBrowser>

void MainWindow::on_pushButton_NewProject_clicked()
{
    m_form->textBrowser->clear();
    m_programPath = applicationDir() + QStringLiteral("/Template/Torvane.bin");
    m_configPath = applicationDir() + QStringLiteral("/Template/Torvane.ini");
    m_startNewPair = true;
    m_isNewProject = true;
    m_savedProgramPath.clear();
    loadProject();
}

void MainWindow::on_pushButton_OpenProgram_clicked()
{
    openPairFile(m_programPath,
                 {OpenState::programIsOpen, QStringLiteral("程序文件已打开, 接下来请打开参数文件"),
                  QStringLiteral("bin file(*.bin)"), QStringLiteral("已选择程序文件"),
                  QStringLiteral("请打开参数文件")});
}

void MainWindow::on_pushButton_OpenConfig_clicked()
{
    openPairFile(m_configPath,
                 {OpenState::configIsOpen, QStringLiteral("参数文件已打开, 接下来请打开程序文件"),
                  QStringLiteral("ini file(*.ini)"), QStringLiteral("已选择参数文件"),
                  QStringLiteral("请打开程序文件")});
}

// Open Program and Open Config: the first file of a pair starts a new pair, the second
// completes it and loads the project.
void MainWindow::openPairFile(QString &path, const PairFileKind &kind)
{
    if (g_openState == kind.openState) {
        prompt(Messages::promptText(kind.alreadyOpen));
        return;
    }
    const QString chosen = chooseExistingFile(kind.nameFilter);
    if (chosen.isEmpty())
        return;
    m_savedProgramPath.clear();
    path = chosen;
    if (m_startNewPair) {
        startPairWith(path, kind);
    } else {
        loadProject();
        m_startNewPair = true;
    }
    m_isNewProject = false;
}

QString MainWindow::chooseExistingFile(const QString &nameFilter)
{
    QFileDialog dialog(this, Qt::Dialog);
    dialog.setNameFilters({nameFilter});
    dialog.setViewMode(QFileDialog::Detail);
    dialog.setFileMode(QFileDialog::ExistingFile);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

// The first file of a new pair: the window is cleared and the user told what comes next.
void MainWindow::startPairWith(QString &path, const PairFileKind &kind)
{
    m_form->textBrowser->clear();
    removeEditorPages(m_form->tabWidget);
    path = QDir::toNativeSeparators(path);
    appendLog(Messages::colouredValue(kind.chosenLabel, Messages::green, path));
    appendLog(Messages::instruction(kind.nextFile));
    m_startNewPair = false;
    g_openState = kind.openState;
}

void MainWindow::loadProject()
{
    if (!loadParameterFile() || !loadProgramFile()) {
        m_projectLoaded = false;
        return;
    }
    m_projectLoaded = true;
    g_openState = OpenState::allIsOpen;
    buildEditorTabs();
}

bool MainWindow::loadParameterFile()
{
    m_params.clear();
    m_tabs.clear();
    ParameterTable table = readParameterTable(ProfileFile(m_configPath));
    m_paramCount = table.paramCount;
    m_baseAddr = table.baseAddr;
    m_chipSeries = table.chipSeries;
    if (m_isNewProject) {
        appendLog(QStringLiteral("新建参数文件"));
    } else {
        m_configPath = QDir::toNativeSeparators(m_configPath);
        appendLog(
            Messages::colouredValue(QStringLiteral("打开参数文件"), Messages::green, m_configPath));
    }
    appendLog(Messages::colouredValue(QStringLiteral("芯片型号"), Messages::green, m_chipSeries));
    m_tabs = std::move(table.tabs);
    m_params = std::move(table.params);
    if (table.countValid)
        return true;
    prompt(Messages::promptText(QStringLiteral("param_count配置错误，ini文件不完整")));
    return false;
}

bool MainWindow::loadProgramFile()
{
    QFile file(m_programPath);
    const bool opened = file.open(QIODevice::ReadOnly);
    const QByteArray data = opened ? file.readAll() : QByteArray();
    // A read that stops short of the file's size is as useless as no read at all.
    if (!opened || data.size() < file.size()) {
        prompt(Messages::promptText(QStringLiteral("无法打开:"),
                                    QDir::toNativeSeparators(m_programPath)));
        return false;
    }
    m_programData = data;
    if (firstParamOutsideImage(m_params, m_paramCount, m_baseAddr, m_programData.size()) >= 0) {
        prompt(Messages::promptText(QStringLiteral("地址设置错误，超出文件范围")));
        return false;
    }
    if (m_isNewProject) {
        appendLog(QStringLiteral("新建程序文件"));
    } else {
        m_programPath = QDir::toNativeSeparators(m_programPath);
        appendLog(Messages::colouredValue(QStringLiteral("打开程序文件"), Messages::purple,
                                          m_programPath));
    }
    appendLog(Messages::colouredValue(QStringLiteral("程序文件CRC16:"), Messages::purple,
                                      QStringLiteral("0x") + formatCrc16(crc16(m_programData))));
    return true;
}

void MainWindow::buildEditorTabs()
{
    buildEditorPages(m_form->tabWidget, m_tabs, m_params, [this](int index, QLineEdit *edit) {
        connect(edit, &QLineEdit::editingFinished, this,
                [this, index, edit] { clampToRange(index, edit); });
    });
}

void MainWindow::clampToRange(int index, QLineEdit *edit)
{
    // A page left over from an earlier table no longer edits the parameter at its index.
    if (index < 0 || index >= m_params.size() || m_params.at(index).widget != edit)
        return;
    const QString text = clampedText(m_params.at(index), edit->text());
    if (text != edit->text())
        edit->setText(text);
}
