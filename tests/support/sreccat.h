#pragma once

#include <QStringList>

// Runs srec_cat (Debian's srecord), the format converter the image tests check against;
// false, with its message as a warning, when it failed or took too long.
bool srecCat(const QStringList &arguments);
