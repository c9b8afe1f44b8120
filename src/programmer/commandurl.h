#pragma once

#include <QString>

// The one argument the flash programmer is started with:
// zentaburn://cmd=writetoflash$chip=<chip series>$url=<image path with forward slashes>.
// The programmer reads the pieces verbatim, so nothing is escaped or percent-encoded. The
// image path is the last field and goes as it is, "$" included.
QString commandUrl(const QString &chipSeries, const QString &programPath);

// Whether the chip series can be a field of the command URL: "$" separates the fields, so
// a series holding one adds fields of its own. "X$url=C:/other.bin" would put a url field
// before the real one, and a programmer that takes the first would flash another file
// than the one named. Check it before starting the programmer.
bool chipSeriesFitsCommandUrl(const QString &chipSeries);
