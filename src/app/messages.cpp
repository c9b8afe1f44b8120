/*
 * Builds the HTML snippets shown in prompts and the log by joining fixed markup with translated
 * text. Values from paths and files are escaped with toHtmlEscaped, while text that is already
 * formed or translated passes through as it is.
 */
#include "messages.h"

#include "project/problemtext.h"

#include <QCoreApplication>
#include <QDir>

namespace Messages {

QString colouredValue(const QString &label, const QString &colour, const QString &value)
{
    // Only value is escaped; label and colour go into the markup as given.
    return label + QStringLiteral(" <span style='color:") + colour + QStringLiteral("'>") +
           value.toHtmlEscaped() + QStringLiteral("</span>");
}

QString instruction(const QString &text)
{
    return QStringLiteral("<span style='color:orange'>") + text + QStringLiteral("</span>");
}

QString logLine(const QDateTime &when, const QString &message)
{
    // Millisecond stamp; trimming drops leading and trailing whitespace, so "saved\n" becomes
    // "saved".
    return QStringLiteral("<div>") + when.toString(QStringLiteral("yyyy-MM-dd hh:mm:ss.zzz")) +
           QLatin1Char(' ') + message.trimmed() + QStringLiteral("</div>");
}

QString promptText(const QString &message)
{
    return QStringLiteral("<p style='line-height:30px'>") + message + QStringLiteral("</p>");
}

QString promptText(const QString &label, const QString &value)
{
    // The label is not escaped, only the value that follows it.
    return promptText(label + value.toHtmlEscaped());
}

QString cannotOpen(const QString &path, const QString &reason)
{
    QString text = QCoreApplication::translate("Messages", "无法打开:") + path.toHtmlEscaped();
    // With an empty reason no "<br>" is added.
    if (!reason.isEmpty())
        text += QStringLiteral("<br>") + reason.toHtmlEscaped();
    return promptText(text);
}

QString openBothFilesFirst()
{
    return promptText(QCoreApplication::translate("Messages", "请先打开程序文件和参数文件！"));
}

QString openFilesFirst()
{
    return promptText(QCoreApplication::translate("MainWindow", "请先打开文件！"));
}

QString paramCountInvalid()
{
    return promptText(QCoreApplication::translate("MainWindow", paramCountPrompt));
}

QString addressOutsideFile()
{
    return promptText(QCoreApplication::translate("MainWindow", addressOutsideFilePrompt));
}

QString savedSuccessfully()
{
    return promptText(QCoreApplication::translate("MainWindow", "保存成功"));
}

QString cannotWrite(const QString &path)
{
    // On Windows "C:/a/b.bin" is shown as "C:\a\b.bin".
    return promptText(QCoreApplication::translate("MainWindow", "无法写入 "),
                      QDir::toNativeSeparators(path));
}

} // namespace Messages
