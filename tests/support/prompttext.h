#pragma once

#include <QDir>
#include <QString>

// The one HTML paragraph every prompt of the window shows its text in.
inline QString promptParagraph(const QString &text)
{
    return QStringLiteral("<p style='line-height:30px'>") + text + QStringLiteral("</p>");
}

// The refusal of a file that cannot be read: its path, shown with the platform's separators,
// then the reason on a line of its own.
inline QString cannotOpenPrompt(const QString &path, const QString &reason)
{
    return promptParagraph(QStringLiteral("无法打开:") + QDir::toNativeSeparators(path) +
                           QStringLiteral("<br>") + reason);
}

// The prompt of a file that cannot be written, named as the window shows it.
inline QString cannotWritePrompt(const QString &path)
{
    return promptParagraph(QStringLiteral("无法写入 ") + QDir::toNativeSeparators(path));
}
