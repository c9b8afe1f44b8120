#pragma once

#include <QByteArray>
#include <QString>

// The files of the benchmarks: read whole, and written whole (a write that fails ends the
// benchmark, whose figure would mean nothing).
QByteArray readFile(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);
