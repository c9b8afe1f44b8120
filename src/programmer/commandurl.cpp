/*
 * Builds the flash programmer's command URL from a chip series and an image path, and checks that
 * a field holds no "$" or control character.
 */
#include "commandurl.h"

#include <QDir>

#include <algorithm>

QString commandUrl(const QString &chipSeries, const QString &programPath)
{
    return QLatin1String("zentaburn://cmd=writetoflash$chip=") + chipSeries +
           QLatin1String("$url=") + QDir::fromNativeSeparators(programPath);
}

bool fitsCommandUrl(const QString &text)
{
    return std::none_of(text.cbegin(), text.cend(), [](QChar c) {
        return c == QLatin1Char('$') || c.category() == QChar::Other_Control;
    });
}
