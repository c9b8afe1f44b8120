#pragma once

#include <QByteArray>
#include <QString>

// The project's source folder, for fixtures and the template pair.
QString sourcePath(const QString &relativePath);

// Writes bytes to a file, creating it; false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);
// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);
