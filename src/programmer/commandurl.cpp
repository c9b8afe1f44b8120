#include "commandurl.h"

#include <QDir>

QString commandUrl(const QString &chipSeries, const QString &programPath)
{
    return QLatin1String("zentaburn://cmd=writetoflash$chip=") + chipSeries +
           QLatin1String("$url=") + QDir::fromNativeSeparators(programPath);
}

bool chipSeriesFitsCommandUrl(const QString &chipSeries)
{
    return !chipSeries.contains(QLatin1Char('$'));
}
