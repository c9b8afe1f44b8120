#include "standinprogrammer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

namespace {
const QString homeFolder = QStringLiteral("home dir");
}

StandinProgrammer::StandinProgrammer()
{
    if (!m_dir.isValid())
        return;
    const QString system = path(QStringLiteral("system"));
    QDir().mkpath(system);
    QDir().mkpath(path(homeFolder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(homeFolder + QLatin1String("/.local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(homeFolder + QLatin1String("/.config"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    qputenv("TORVANE_STANDIN_RECORD", QFile::encodeName(path(QStringLiteral("record"))));
}

bool StandinProgrammer::install()
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), path(homeFolder));
    script.setProcessEnvironment(environment);
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(TORVANE_SOURCE_DIR "/scripts/standin-programmer")});
    if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0) {
        qWarning().noquote() << "standin-programmer failed:" << script.errorString()
                             << QString::fromLocal8Bit(script.readAll());
        return false;
    }
    return QFileInfo(program()).isExecutable();
}

QString StandinProgrammer::program() const
{
    return path(homeFolder + QLatin1String("/.local/bin/zentaburn-standin"));
}

void StandinProgrammer::clearRecord()
{
    QFile::remove(path(QStringLiteral("record")));
}

std::optional<QStringList> StandinProgrammer::recordedArguments() const
{
    QFile record(path(QStringLiteral("record")));
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(record.readAll());
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The first line counts the arguments; a mismatch shows up as an extra line.
    bool counted = false;
    const int count = lines.takeFirst().toInt(&counted);
    if (!counted || count != lines.size())
        qWarning() << "the stand-in recorded" << count << "arguments in" << lines.size() << "lines";
    return lines;
}
