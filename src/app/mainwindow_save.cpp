// Save Config and Save Program: the project's values into a parameter file and an image.
#include "mainwindow.h"

#include "messages.h"
#include "openstate.h"

#include "editor/editorpages.h"
#include "image/crc16.h"
#include "image/imageformat.h"
#include "image/savedname.h"
#include "project/problemtext.h"
#include "project/programfiles.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"
#include "project/readback.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>

namespace {

QString cannotWriteLabel()
{
    return QCoreApplication::translate("MainWindow", "无法写入 ");
}

QString cannotWrite(const QString &path)
{
    return Messages::promptText(cannotWriteLabel(), QDir::toNativeSeparators(path));
}

// The save dialog's title for a program file: a flat binary's as it always was.
QString savedFileTitle(ImageFormat format)
{
    switch (format) {
    case ImageFormat::Binary:
        break;
    case ImageFormat::IntelHex:
        return QCoreApplication::translate("MainWindow", "保存 hex 文件... 【】");
    case ImageFormat::SRecord:
        return QCoreApplication::translate("MainWindow", "保存 S-record 文件... 【】");
    }
    return QCoreApplication::translate("MainWindow", "保存 bin 文件... 【】");
}

// The name a save dialog proposes, in the folder of the project's file.
QString inFolder(const QString &folder, const QString &name)
{
    return folder.isEmpty() ? name : folder + QLatin1Char('/') + name;
}

} // namespace

void MainWindow::on_pushButton_SaveConfig_clicked()
{
    saveConfig();
}

void MainWindow::on_pushButton_SaveProgram_clicked()
{
    saveProgram();
}

bool MainWindow::saveConfig()
{
    if (!canSave() || !editorValuesAreValid())
        return false;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("保存 ini 文件... 【】"),
        inFolder(dialogFolder(m_configPath),
                 proposedConfigName(m_configPath, QDate::currentDate())),
        QStringLiteral("config file(*.ini)"));
    if (path.isNull())
        return false;
    if (!saveParameterFile(path)) {
        prompt(cannotWrite(path));
        return false;
    }
    if (m_beforeReadBack)
        m_beforeReadBack();
    if (!provenByReadBack(verifySavedValues(*m_model, path, savedValues(*m_model))))
        return false;
    logSaveRecord();
    m_savedValues = m_model->values();
    prompt(Messages::promptText(tr("保存成功")));
    return true;
}

bool MainWindow::saveProgram()
{
    if (!canSave() || !editorValuesAreValid())
        return false;
    const std::optional<ProgramSave> save = programSave(*m_model, QDate::currentDate());
    if (!save) {
        prompt(Messages::promptText(tr("地址设置错误，超出文件范围")));
        return false;
    }
    m_programData = save->program.bytes;

    // Proposed in the format it was opened in; written in the format the chosen name says.
    // The checksum is the flat image's, whatever the format.
    const quint16 checksum = save->checksum;
    const QString path =
        QFileDialog::getSaveFileName(this, savedFileTitle(save->program.format),
                                     inFolder(dialogFolder(m_programPath), save->fileName),
                                     savedFileFilter(save->program.format));
    if (path.isNull())
        return false;
    if (checksumMismatch(path, checksum)) {
        prompt(Messages::promptText(tr("所选文件和当前程序的 cksum 不一致，请重新选择")));
        return false;
    }

    ProgramFilesOptions options;
    options.beforeReadBack = m_beforeReadBack;
    const ProgramFilesResult result = saveProgramFiles(*m_model, *save, path, options);
    switch (result.step) {
    case ProgramFilesStep::NotFlat:
        prompt(Messages::promptText(
            tr("程序数据起始地址 0x%1 不是参数文件的 base_addr 0x%2, 不能保存为 bin 文件, "
               "请选择 hex 或 S-record 文件名")
                .arg(save->program.startAddress, 8, 16, QLatin1Char('0'))
                .arg(m_model->project().table.baseAddr, 8, 16, QLatin1Char('0'))));
        return false;
    case ProgramFilesStep::ImageNotWritten:
        logCannotWrite(result.failedPath, result.status);
        // A file that cannot be opened is named as the dialog gave it, with "/", as this
        // prompt always showed it.
        prompt(result.failedPath == path && (result.status.problem == FileProblem::CannotOpen ||
                                             result.status.problem == FileProblem::NotRegularFile)
                   ? Messages::promptText(tr("无法打开 "), path)
                   : cannotWrite(result.failedPath));
        return false;
    case ProgramFilesStep::CompanionNotWritten:
        logCannotWrite(result.companionPath, result.status);
        break;
    case ProgramFilesStep::NotProven:
    case ProgramFilesStep::Saved:
        logParameterFileSaved(result.companionPath);
        break;
    }
    // The image is on disk: it is what Auto Program hands over from now on, whatever
    // becomes of its companion parameter file.
    m_savedProgramPath = QDir::toNativeSeparators(path);
    appendLog(Messages::colouredValue(tr("保存程序文件"), Messages::green, m_savedProgramPath));
    if (result.format != ImageFormat::Binary || save->program.format != ImageFormat::Binary) {
        appendLog(tr("程序文件格式 %1").arg(imageFormatName(result.format)));
        appendLog(tr("文件名中的 cksum 为展开后程序映像的 CRC16: 0x") + formatCrc16(checksum));
    }
    if (result.step == ProgramFilesStep::CompanionNotWritten) {
        m_programValues = m_model->values();
        prompt(cannotWrite(result.companionPath));
        return false;
    }
    // Only an image proven to hold the values counts as holding them when it is flashed.
    if (result.imageProven)
        m_programValues = m_model->values();
    if (!provenByReadBack(result.failures))
        return false;
    logSaveRecord();
    m_savedValues = m_programValues;
    prompt(Messages::promptText(tr("保存成功")));
    return true;
}

void MainWindow::logCannotWrite(const QString &path, const FileStatus &status)
{
    appendLog(
        Messages::instruction(cannotWriteLabel() + QDir::toNativeSeparators(path).toHtmlEscaped() +
                              QStringLiteral(": ") + fileProblemText(status).toHtmlEscaped()));
}

bool MainWindow::canSave()
{
    if (g_openState != OpenState::allIsOpen) {
        prompt(Messages::openBothFilesFirst());
        return false;
    }
    if (!m_projectLoaded) {
        prompt(Messages::promptText(tr("请先打开文件！")));
        return false;
    }
    return true;
}

// A value the save could not take as typed stops it before anything is patched or
// written, with its editor in front.
bool MainWindow::editorValuesAreValid()
{
    const int invalid = firstInvalidValue(*m_model);
    if (invalid < 0)
        return true;
    m_editor->showEditor(invalid);
    prompt(Messages::promptText(tr("参数值无效: "), m_model->params().at(invalid).name));
    return false;
}

// Writes the project's values into the parameter file at path and logs it; a failure is
// logged with its reason, and the caller says so.
bool MainWindow::saveParameterFile(const QString &path)
{
    const FileStatus written = saveParameterValues(*m_model, path);
    if (!written.ok()) {
        logCannotWrite(path, written);
        return false;
    }
    logParameterFileSaved(path);
    return true;
}

void MainWindow::logParameterFileSaved(const QString &path)
{
    appendLog(Messages::colouredValue(tr("保存参数文件"), Messages::green,
                                      QDir::toNativeSeparators(path)));
}
