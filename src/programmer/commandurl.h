#pragma once

#include <QString>

// The one argument the flash programmer is started with:
// zentaburn://cmd=writetoflash$chip=<chip series>$url=<image path with forward slashes>.
// The programmer reads the pieces verbatim, so nothing is escaped or percent-encoded.
QString commandUrl(const QString &chipSeries, const QString &programPath);

// Whether a text (the chip series, the image path) can be a field of the command URL, so
// that the URL carries exactly its three fields: "$" separates the fields, so a text holding
// one adds fields of its own ("X$url=C:/other.bin" would put a url field before the real
// one, and a programmer that takes the first would flash another file than the one named),
// and a control character (a line break) would cut the URL where a handler reads lines.
// Check both before starting the programmer.
bool fitsCommandUrl(const QString &text);
