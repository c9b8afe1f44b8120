#include "windowdriver.h"

#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

void clickButton(QWidget *window, const char *objectName)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(objectName));
    if (!button)
        qFatal("no button %s", objectName);
    QTest::mouseClick(button, Qt::LeftButton);
}

QStringList logLines(QWidget *window)
{
    auto *log = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    const QString text = log->toPlainText();
    if (text.isEmpty())
        return {};
    QStringList lines;
    // "yyyy-MM-dd hh:mm:ss.zzz " is 24 characters.
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << line.mid(24);
    return lines;
}
