#pragma once

#include <QString>

// The one argument the flash programmer is started with:
// zentaburn://cmd=writetoflash$chip=<chip series>$url=<image path with forward slashes>.
// The programmer reads the pieces verbatim, so nothing is escaped or percent-encoded.
QString commandUrl(const QString &chipSeries, const QString &programPath);
