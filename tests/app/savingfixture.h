#pragma once

#include "testfiles.h"
#include "windowdriver.h"

#include "app/mainwindow.h"

#include <QTemporaryDir>

// A project for the save tests: the template pair as motor.ini and motor.bin, with the
// option list shown in hexadecimal and a fifth parameter that no tab lists.
class SavingFixture
{
public:
    SavingFixture()
    {
        writeFile(config(), configText());
        writeFile(program(), readFile(sourcePath(QStringLiteral("Template/Torvane.bin"))));
    }

    static QByteArray configText()
    {
        return templateConfigWithHiddenParameter().replace(
            "options=0|停止,1|正转,2|反转\n", "options=0|停止,1|正转,2|反转\nhexdisplay=1\n");
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString config() const { return path(QStringLiteral("motor.ini")); }
    QString program() const { return path(QStringLiteral("motor.bin")); }

    // Opens this fixture's image with the given parameter file; true once the pair is loaded.
    bool open(MainWindow &window, const QString &config) const
    {
        return openPair(&window, program(), config) && window.projectLoaded();
    }

private:
    QTemporaryDir m_dir;
};
