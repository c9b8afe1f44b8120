#pragma once

#include "testfiles.h"

#include <QTemporaryDir>

// A folder of real project files: the template pair, and pairs that fail to load.
class ProjectFixture
{
public:
    ProjectFixture()
    {
        const QByteArray ini = readFile(sourcePath(QStringLiteral("Template/Torvane.ini")));
        writeFile(goodConfig(), ini);
        writeFile(goodProgram(), readFile(sourcePath(QStringLiteral("Template/Torvane.bin"))));
        // The template's parameters lie at 0x7C00 and beyond: past the end of 16 bytes.
        writeFile(shortProgram(), QByteArray(16, '\xff'));
        writeFile(badCountConfig(), "[common]\nparams_count=0x80000000\ntabs=A\n");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString goodConfig() const { return path(QStringLiteral("motor.ini")); }
    QString goodProgram() const { return path(QStringLiteral("motor.bin")); }
    QString shortProgram() const { return path(QStringLiteral("short.bin")); }
    QString badCountConfig() const { return path(QStringLiteral("badcount.ini")); }

private:
    QTemporaryDir m_dir;
};
