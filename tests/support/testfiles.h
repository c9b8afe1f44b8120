#pragma once

#include <QByteArray>
#include <QString>
#include <QVector>

// The project's source folder, for fixtures and the template pair.
QString sourcePath(const QString &relativePath);

// Writes bytes to a file, creating it; false when it cannot.
bool writeFile(const QString &path, const QByteArray &bytes);
// The whole content of a file; empty when it cannot be read.
QByteArray readFile(const QString &path);

// The template pair's parameter file with a fifth parameter, g_hidden (uint32_t, 7, at
// 0x08007C10, where the template image holds 0xFFFFFFFF), that no tab lists.
QByteArray templateConfigWithHiddenParameter();

// A parameter file at base 0 with one parameter section for each entry of sections; unless
// common says otherwise, one tab "A" lists them all.
QByteArray pairConfig(const QVector<QByteArray> &sections, const QByteArray &common = {});
