#pragma once

#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>

// A pair for the command-line tests, motor.bin and motor.ini: the template pair with a
// fifth parameter that no tab lists and a sixth, shown, of a type Torvane does not edit.
// An empty folder "out" takes what a command saves.
class CliFixture
{
public:
    CliFixture()
    {
        writeFile(config(), configText());
        writeFile(program(), templateImage());
        QDir(m_dir.path()).mkdir(QStringLiteral("out"));
    }

    static QByteArray configText()
    {
        QByteArray text = templateConfigWithHiddenParameter();
        text.replace("params_count=5", "params_count=6");
        text.replace("tab2param=3,4", "tab2param=3,4,6");
        text.append("\n[param6]\nvar=g_trim 0x08007C14\nname=微调\ntype=int16_t\nsizeof=2\n"
                    "value=-3\n");
        return text;
    }

    static QByteArray templateImage()
    {
        return readFile(sourcePath(QStringLiteral("Template/Torvane.bin")));
    }

    QString folder() const { return m_dir.path(); }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString config() const { return path(QStringLiteral("motor.ini")); }
    QString program() const { return path(QStringLiteral("motor.bin")); }
    QString out() const { return path(QStringLiteral("out")); }

    // Writes a file of the fixture and gives its path.
    QString write(const QString &name, const QByteArray &bytes) const
    {
        writeFile(path(name), bytes);
        return path(name);
    }

private:
    QTemporaryDir m_dir;
};
