#pragma once

#include <QRegularExpression>
#include <QString>

// Whether text holds a Chinese character or punctuation mark: what no English text of ours
// may hold.
inline bool hasChinese(const QString &text)
{
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{3000}-\\x{303f}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(chinese);
}
