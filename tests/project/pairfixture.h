#pragma once

#include "project/project.h"

#include "testfiles.h"

#include <QTemporaryDir>

// A pair of files in a temporary folder, loaded the way the window loads them.
class PairFixture
{
public:
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString config() const { return path(QStringLiteral("pair.ini")); }
    QString program() const { return path(QStringLiteral("pair.bin")); }

    PairLoad load(const QByteArray &config, const QByteArray &image) const
    {
        writeFile(this->config(), config);
        writeFile(program(), image);
        return loadPair(this->config(), program());
    }

private:
    QTemporaryDir m_dir;
};
