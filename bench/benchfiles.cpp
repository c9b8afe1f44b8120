/*
 * Reads a file whole, giving empty bytes when it won't open, and writes one whole, ending the
 * program on an open, short-write or flush failure.
 */
#include "benchfiles.h"

#include <QFile>

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        qFatal("cannot write %s", qUtf8Printable(path));
}
