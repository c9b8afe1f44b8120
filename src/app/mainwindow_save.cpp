// Save Config and Save Program: the editor's values into a parameter file and an image.
#include "mainwindow.h"

#include "mainwindowform.h"
#include "messages.h"
#include "openstate.h"

#include "editor/editorvalue.h"
#include "image/crc16.h"
#include "image/imagefile.h"
#include "image/programimage.h"
#include "image/savedname.h"
#include "params/parameterwriter.h"

#include <QDate>
#include <QDir>
#include <QFileDialog>
#include <QTabWidget>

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
    if (saveParameterFile(path))
        prompt(Messages::promptText(QStringLiteral("保存成功")));
}

void MainWindow::on_pushButton_SaveProgram_clicked()
{
    if (!canSave() || !editorValuesAreValid())
        return;
    for (int i = 0; i < m_paramCount; ++i) {
        if (m_params.at(i).widget)
            readEditorValue(i);
    }
    if (!patchParams(m_programData, m_params, m_paramCount, m_baseAddr)) {
        prompt(Messages::promptText(QStringLiteral("地址设置错误，超出文件范围")));
        return;
    }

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
    if (!saveParameterFile(companionConfigPath(path)))
        return;
    m_savedProgramPath = QDir::toNativeSeparators(path);
    appendLog(Messages::colouredValue(QStringLiteral("保存程序文件"), Messages::green,
                                      m_savedProgramPath));
    prompt(Messages::promptText(QStringLiteral("保存成功")));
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
    for (int i = 0; i < m_paramCount; ++i) {
        const ParamInfo &param = m_params.at(i);
        if (editorValueIsValid(param))
            continue;
        QTabWidget *tabs = m_form->tabWidget;
        for (int page = 0; page < tabs->count(); ++page) {
            if (tabs->widget(page)->isAncestorOf(param.widget))
                tabs->setCurrentIndex(page);
        }
        param.widget->setFocus();
        prompt(Messages::promptText(QStringLiteral("参数值无效: "), param.name));
        return false;
    }
    return true;
}

void MainWindow::readEditorValue(int index)
{
    ::readEditorValue(m_params[index]);
}

bool MainWindow::saveParameterFile(const QString &path)
{
    QVector<ParameterValue> values;
    for (int c = 0; c < m_paramCount; ++c) {
        if (!m_params.at(c).widget)
            continue;
        readEditorValue(c);
        if (const auto text = writtenValueText(m_params.at(c)))
            values.append(ParameterValue{c + 1, text->toUtf8()});
    }
    if (!writeParameterValues(path, m_configPath, values)) {
        prompt(cannotWrite(path));
        return false;
    }
    appendLog(Messages::colouredValue(QStringLiteral("保存参数文件"), Messages::green,
                                      QDir::toNativeSeparators(path)));
    return true;
}
