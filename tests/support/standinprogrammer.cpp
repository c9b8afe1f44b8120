#include "standinprogrammer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QtDebug>

#include <algorithm>

namespace {
// The space in this name makes every path below it need quoting in an Exec line.
const QString homeFolder = QStringLiteral("home dir");
}

StandinProgrammer::StandinProgrammer()
{
    // Without a temporary folder, nothing is set and the environment stays the machine's own;
    // isValid() then reports false.
    if (!m_dir.isValid())
        return;
    const QString system = path(QStringLiteral("system"));
    QDir().mkpath(system);
    QDir().mkpath(path(homeFolder));
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(homeFolder + QLatin1String("/.local/share"))));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(path(homeFolder + QLatin1String("/.config"))));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    qputenv("XDG_CONFIG_DIRS", QFile::encodeName(system));
    // The socket path names a file that is never created, so any connection to a session bus
    // fails.
    qputenv("DBUS_SESSION_BUS_ADDRESS",
            "unix:path=" + QFile::encodeName(path(QStringLiteral("no session bus"))));
    qputenv("TORVANE_STANDIN_RECORD", QFile::encodeName(recordPath()));
}

bool StandinProgrammer::install()
{
    QProcess script;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // HOME changes only in the script's environment, a copy of this process's; this process keeps
    // its own HOME.
    environment.insert(QStringLiteral("HOME"), path(homeFolder));
    script.setProcessEnvironment(environment);
    // Merged channels let the warning show the script's output and errors together.
    script.setProcessChannelMode(QProcess::MergedChannels);
    script.start(QStringLiteral("bash"),
                 {QStringLiteral(TORVANE_SOURCE_DIR "/scripts/standin-programmer")});
    // Up to a minute; a timeout, a crash and a nonzero exit all count as failure.
    if (!script.waitForFinished(60000) || script.exitStatus() != QProcess::NormalExit ||
        script.exitCode() != 0) {
        qWarning().noquote() << "standin-programmer failed:" << script.errorString()
                             << QString::fromLocal8Bit(script.readAll());
        return false;
    }
    return QFileInfo(program()).isExecutable() && QFileInfo(desktopEntry()).isFile();
}

QString StandinProgrammer::program() const
{
    return path(homeFolder + QLatin1String("/.local/bin/zentaburn-standin"));
}

QString StandinProgrammer::desktopEntry() const
{
    return path(homeFolder + QLatin1String("/.local/share/applications/zentaburn-standin.desktop"));
}

bool StandinProgrammer::setEntryKey(const QByteArray &key, const QByteArray &value) const
{
    QFile entry(desktopEntry());
    if (!entry.open(QIODevice::ReadOnly))
        return false;
    QByteArrayList lines = entry.readAll().split('\n');
    entry.close();
    const QByteArray line = key + '=' + value;
    auto found = std::find_if(lines.begin(), lines.end(),
                              [&key](const QByteArray &l) { return l.startsWith(key + '='); });
    if (found != lines.end())
        *found = line;
    else
        lines.insert(1, line); // just after the group header
    // Truncate drops the old contents, so a shorter text leaves no tail behind.
    return entry.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           entry.write(lines.join('\n')) >= 0;
}

QByteArray StandinProgrammer::execLine(const QStringList &words)
{
    QByteArrayList quoted;
    for (const QString &word : words) {
        // %u stays unquoted so the launcher replaces it with the URL.
        if (word == QLatin1String("%u")) {
            quoted.append("%u");
            continue;
        }
        // Inside quotes an Exec line escapes " ` $ \ with a backslash and % as %%; the key
        // file then doubles every backslash.
        QByteArray text = word.toUtf8();
        text.replace('\\', "\\\\").replace('"', "\\\"").replace('`', "\\`").replace('$', "\\$");
        text.replace('%', "%%").replace('\\', "\\\\");
        quoted.append('"' + text + '"');
    }
    return quoted.join(' ');
}

QStringList StandinProgrammer::entryArguments()
{
    return {QStringLiteral("--flash"), QStringLiteral("--port=1")};
}

QString StandinProgrammer::recordPath() const
{
    return path(QStringLiteral("record"));
}

void StandinProgrammer::clearRecord()
{
    QFile::remove(recordPath());
}

std::optional<QStringList> StandinProgrammer::recordedCommandLine() const
{
    QFile record(recordPath());
    if (!record.open(QIODevice::ReadOnly))
        return std::nullopt;
    QString text = QString::fromUtf8(record.readAll());
    // Dropping the final newline keeps split from adding an empty last line.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    QStringList lines = text.split(QLatin1Char('\n'));
    // The first line counts the arguments; a mismatch shows up as an extra line.
    bool counted = false;
    // An empty record splits to one empty line: the count does not parse, a warning follows and an
    // empty list comes back.
    const int count = lines.takeFirst().toInt(&counted);
    // A mismatch only warns; the lines are still returned, so the test's own comparison shows the
    // difference.
    if (!counted || count != lines.size())
        qWarning() << "the stand-in recorded" << count << "arguments in" << lines.size() << "lines";
    return lines;
}

std::optional<QStringList> StandinProgrammer::recordedArguments() const
{
    std::optional<QStringList> arguments = recordedCommandLine();
    const QStringList own = entryArguments();
    // mid on a shorter list returns what it has, so a record that does not start with the entry's
    // arguments is returned whole. Example: --flash, --port=1, url gives just url.
    if (arguments && arguments->mid(0, own.size()) == own)
        *arguments = arguments->mid(own.size());
    return arguments;
}
