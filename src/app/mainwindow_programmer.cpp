// Auto Program: hands the saved (or opened) image to the flash programmer.
#include "mainwindow.h"

#include "messages.h"
#include "openstate.h"

#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "project/projectmodel.h"

#include <QDir>

void MainWindow::on_pushButton_AutoProgram_clicked()
{
    QString path;
    if (g_openState == OpenState::allIsOpen)
        path = m_programPath;
    // A saved image wins over the opened one: with both files open and a save made, the saved path
    // is flashed; with no save, the opened program path is; with neither, the user is told to open
    // both files.
    if (!m_savedProgramPath.isEmpty())
        path = m_savedProgramPath;
    if (path.isEmpty()) {
        prompt(Messages::openBothFilesFirst());
        return;
    }
    // After a failed load the pair named is not what the window shows.
    if (!m_projectLoaded) {
        prompt(Messages::openFilesFirst());
        return;
    }
    const QString chipSeries = m_model->project().table.chipSeries;
    if (!fitsCommandUrl(chipSeries)) {
        prompt(Messages::promptText(
            tr("芯片型号 %1 含有 \"$\" 或控制字符, 烧写程序会把它读作另一个字段, "
               "请修改参数文件的 chip_series")
                .arg(chipSeries.toHtmlEscaped())));
        return;
    }
    // mayFlash can change path, so the path is checked for the command URL only after it.
    if (!mayFlash(&path))
        return;
    if (!fitsCommandUrl(path)) {
        prompt(Messages::promptText(
            tr("程序文件路径 %1 含有 \"$\" 或控制字符, 烧写程序会把它读作另一个字段, "
               "请重命名该文件或其所在的文件夹后再烧写")
                .arg(QDir::toNativeSeparators(path).toHtmlEscaped())));
        return;
    }
    appendLog(Messages::colouredValue(tr("开始烧写程序文件"), Messages::green,
                                      QDir::toNativeSeparators(path)));
    QString handler;
    QString error;
    switch (startProgrammer(commandUrl(chipSeries, path), &handler, &error)) {
    case ProgrammerStart::Started:
        break;
    case ProgrammerStart::NotInstalled:
        appendLog(Messages::instruction(tr("未找到烧写程序 zentaburn")));
        break;
    case ProgrammerStart::FailedToStart:
        appendLog(Messages::instruction(
            tr("无法启动烧写程序 ") + QDir::toNativeSeparators(handler).toHtmlEscaped() +
            (error.isEmpty() ? QString() : QStringLiteral(": ") + error.toHtmlEscaped())));
        break;
    }
}
