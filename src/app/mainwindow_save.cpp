// Save Config and Save Program: the project's values into a parameter file and an image.
#include "mainwindow.h"

#include "messages.h"
#include "openstate.h"

#include "editor/editorpages.h"
#include "editor/valueedits.h"
#include "image/crc16.h"
#include "image/imageformat.h"
#include "image/programimage.h"
#include "image/savedname.h"
#include "params/valuetext.h"
#include "project/preflight.h"
#include "project/problemtext.h"
#include "project/programfiles.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"
#include "project/readback.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

namespace {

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
    if (!canSave() || !editorValuesAreValid() || !passesPreflight())
        return false;
    const QString path = QFileDialog::getSaveFileName(
        this, tr("保存 ini 文件... 【】"),
        inFolder(dialogFolder(m_configPath),
                 proposedConfigName(m_configPath, QDate::currentDate())),
        QStringLiteral("config file(*.ini)"));
    if (path.isNull())
        return false;
    if (!saveParameterFile(path)) {
        prompt(Messages::cannotWrite(path));
        return false;
    }
    if (m_beforeReadBack)
        m_beforeReadBack();
    if (!provenByReadBack(verifySavedValues(*m_model, path, savedValues(*m_model))))
        return false;
    logSaveRecord();
    m_model->markSaved();
    prompt(Messages::savedSuccessfully());
    return true;
}

bool MainWindow::saveProgram()
{
    if (!canSave() || !editorValuesAreValid() || !passesPreflight())
        return false;
    const std::optional<ProgramSave> save = programSave(*m_model, QDate::currentDate());
    if (!save) {
        prompt(Messages::addressOutsideFile());
        logOutsideImage(m_model->params(), m_model->project().image.size(),
                        m_model->project().imageBase);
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
        appendLog(Messages::instruction(checksumInNameText(formatCrc16(checksum)).toHtmlEscaped()));
        return false;
    }

    ProgramFilesOptions options;
    options.beforeReadBack = m_beforeReadBack;
    const ProgramFilesResult result = saveProgramFiles(*m_model, *save, path, options);
    switch (result.step) {
    case ProgramFilesStep::NotFlat:
        prompt(Messages::promptText(
            tr("程序数据起始地址 %1 不是参数文件的 base_addr %2, 不能保存为 bin 文件, "
               "请选择 hex 或 S-record 文件名")
                .arg(addressText(save->program.startAddress),
                     addressText(m_model->project().table.baseAddr))));
        return false;
    case ProgramFilesStep::ImageNotWritten:
        logCannotWrite(result.failedPath, result.status);
        // A file that cannot be opened is named as the dialog gave it, with "/", as this
        // prompt always showed it.
        prompt(result.failedPath == path && (result.status.problem == FileProblem::CannotOpen ||
                                             result.status.problem == FileProblem::NotRegularFile)
                   ? Messages::promptText(tr("无法打开 "), path)
                   : Messages::cannotWrite(result.failedPath));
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
        prompt(Messages::cannotWrite(result.companionPath));
        return false;
    }
    // Only an image proven to hold the values counts as holding them when it is flashed.
    if (result.imageProven)
        m_programValues = m_model->values();
    if (!provenByReadBack(result.failures))
        return false;
    logSaveRecord();
    m_model->markSaved();
    prompt(Messages::savedSuccessfully());
    return true;
}

void MainWindow::logOutsideImage(const QVector<ParamInfo> &params, qint64 imageSize,
                                 quint32 imageBase)
{
    const int outside = firstParamOutsideImage(params, params.size(), imageBase, imageSize);
    if (outside >= 0)
        appendLog(Messages::instruction(
            outsideImageText(params.at(outside), imageSize, imageBase).toHtmlEscaped()));
}

void MainWindow::logCannotWrite(const QString &path, const FileStatus &status)
{
    appendLog(
        Messages::instruction(tr("无法写入 ") + QDir::toNativeSeparators(path).toHtmlEscaped() +
                              QStringLiteral(": ") + fileProblemText(status).toHtmlEscaped()));
}

bool MainWindow::canSave()
{
    if (g_openState != OpenState::allIsOpen) {
        prompt(Messages::openBothFilesFirst());
        return false;
    }
    if (!m_projectLoaded) {
        prompt(Messages::openFilesFirst());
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
    const ParamInfo &param = m_model->params().at(invalid);
    prompt(Messages::promptText(tr("参数值无效: "), param.name));
    appendLog(
        Messages::instruction(tr("参数 %1 的值 \"%2\" 无效: %3")
                                  .arg(param.name, m_model->text(invalid), expectedValueText(param))
                                  .toHtmlEscaped()));
    return false;
}

// Values that would be written unconfirmed are listed in one question before anything is
// asked or written: brought into range, written as shown, or the save given up.
bool MainWindow::passesPreflight()
{
    const QVector<PreflightItem> items = preflight(*m_model);
    if (items.isEmpty())
        return true;
    constexpr int listedAtMost = 20;
    QStringList lines;
    for (const PreflightItem &item : items.mid(0, listedAtMost)) {
        lines.append(m_model->params().at(item.index).name.toHtmlEscaped() + QStringLiteral(": ") +
                     preflightText(*m_model, item).toHtmlEscaped());
    }
    if (items.size() > listedAtMost)
        lines.append(tr("…还有 %1 项").arg(items.size() - listedAtMost));
    QMessageBox box(QMessageBox::Warning, tr("提示"),
                    Messages::promptText(tr("以下参数的值未经确认, 是否写入?") +
                                         QStringLiteral("<br>") +
                                         lines.join(QStringLiteral("<br>"))),
                    QMessageBox::NoButton, this);
    QPushButton *clamp = box.addButton(tr("修正后保存"), QMessageBox::AcceptRole);
    QPushButton *asShown = box.addButton(tr("仍然保存"), QMessageBox::AcceptRole);
    QPushButton *cancel = box.addButton(tr("取消"), QMessageBox::RejectRole);
    box.setDefaultButton(cancel);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == clamp) {
        m_edits->setTexts(tr("修正超出范围的值"), boundsOf(items));
        return true;
    }
    return box.clickedButton() == asShown;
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
