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
    if (!m_savedProgramPath.isEmpty())
        path = m_savedProgramPath;
    if (path.isEmpty()) {
        prompt(Messages::openBothFilesFirst());
        return;
    }
    if (!mayFlash(&path))
        return;
    appendLog(Messages::colouredValue(QStringLiteral("开始烧写程序文件"), Messages::green,
                                      QDir::toNativeSeparators(path)));
    QString program;
    switch (startProgrammer(commandUrl(m_model->project().table.chipSeries, path), &program)) {
    case ProgrammerStart::Started:
        break;
    case ProgrammerStart::NotInstalled:
        appendLog(Messages::instruction(QStringLiteral("未找到烧写程序 zentaburn")));
        break;
    case ProgrammerStart::FailedToStart:
        appendLog(Messages::instruction(QStringLiteral("无法启动烧写程序 ") +
                                        QDir::toNativeSeparators(program).toHtmlEscaped()));
        break;
    }
}
