// Save Config and Save Program: the project's values into a parameter file and an image.
#include "mainwindow.h"

#include "messages.h"
#include "openstate.h"

#include "editor/editorpages.h"
#include "image/crc16.h"
#include "image/imagefile.h"
#include "image/savedname.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>

namespace {

QString cannotWrite(const QString &path)
{
    return Messages::promptText(QStringLiteral("无法写入 "), QDir::toNativeSeparators(path));
}

} // namespace

void MainWindow::on_pushButton_SaveConfig_clicked()
{
    if (!canSave() || !editorValuesAreValid())
        return;
    const QString path =
        QFileDialog::getSaveFileName(this, QStringLiteral("保存 ini 文件... 【】"),
                                     proposedConfigName(m_configPath, QDate::currentDate()),
                                     QStringLiteral("config file(*.ini)"));
    if (path.isNull())
        return;
    if (!saveParameterFile(path)) {
        prompt(cannotWrite(path));
        return;
    }
    prompt(Messages::promptText(QStringLiteral("保存成功")));
}

void MainWindow::on_pushButton_SaveProgram_clicked()
{
    if (!canSave() || !editorValuesAreValid())
        return;
    const std::optional<QByteArray> patched = patchedImage(*m_model);
    if (!patched) {
        prompt(Messages::promptText(QStringLiteral("地址设置错误，超出文件范围")));
        return;
    }
    m_programData = *patched;

    const quint16 checksum = crc16(m_programData);
    const QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("保存 bin 文件... 【】"),
        proposedProgramName(programStem(m_programPath), QDate::currentDate(), checksum),
        tr("bin file(*.bin)"));
    if (path.isNull())
        return;
    if (checksumMismatch(path, checksum)) {
        prompt(
            Messages::promptText(QStringLiteral("所选文件和当前程序的 cksum 不一致，请重新选择")));
        return;
    }

    switch (writeImageFile(path, m_programData)) {
    case ImageWrite::Written:
        break;
    case ImageWrite::CannotOpen:
        prompt(Messages::promptText(QStringLiteral("无法打开 "), QDir::toNativeSeparators(path)));
        return;
    case ImageWrite::CannotWrite:
        prompt(cannotWrite(path));
        return;
    }
    // The image is on disk: it is what Auto Program hands over from now on, whatever
    // becomes of its companion parameter file.
    m_savedProgramPath = QDir::toNativeSeparators(path);
    const QString companion = companionConfigPath(path);
    const bool companionSaved = saveParameterFile(companion);
    appendLog(Messages::colouredValue(QStringLiteral("保存程序文件"), Messages::green,
                                      m_savedProgramPath));
    prompt(companionSaved ? Messages::promptText(QStringLiteral("保存成功"))
                          : cannotWrite(companion));
}

bool MainWindow::canSave()
{
    if (g_openState != OpenState::allIsOpen) {
        prompt(Messages::openBothFilesFirst());
        return false;
    }
    if (!m_projectLoaded) {
        prompt(Messages::promptText(QStringLiteral("请先打开文件！")));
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
    prompt(
        Messages::promptText(QStringLiteral("参数值无效: "), m_model->params().at(invalid).name));
    return false;
}

// Writes the project's values into the parameter file at path and logs it; a failure is
// logged with its reason, and the caller says so.
bool MainWindow::saveParameterFile(const QString &path)
{
    QString error;
    if (!saveParameterValues(*m_model, path, &error)) {
        appendLog(Messages::instruction(QStringLiteral("无法写入 ") +
                                        QDir::toNativeSeparators(path).toHtmlEscaped() +
                                        QStringLiteral(": ") + error.toHtmlEscaped()));
        return false;
    }
    appendLog(Messages::colouredValue(QStringLiteral("保存参数文件"), Messages::green,
                                      QDir::toNativeSeparators(path)));
    return true;
}
