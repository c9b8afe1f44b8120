/*
 * Starts the built torvane-cli as a child process and gathers its exit state and both output
 * streams into a CliResult, which the command tests compare against expected text or JSON.
 */
#include "clirun.h"

#include <QDir>
#include <QJsonDocument>
#include <QProcess>

QJsonObject CliResult::json() const
{
    return QJsonDocument::fromJson(out).object();
}

CliResult runTool(const QStringList &arguments, const QString &folder,
                  const QProcessEnvironment &environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!folder.isEmpty())
        process.setWorkingDirectory(folder);
    process.start(cliProgram(), arguments);
    CliResult result;
    // A run still going after 60 seconds is killed and given 10 more to end; finished then stays
    // false and status stays -1, so COMPARE_STATUS fails and shows whatever stderr was captured.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished(10000);
    } else {
        result.finished = process.exitStatus() == QProcess::NormalExit;
        result.status = process.exitCode();
    }
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

QStringList filesIn(const QString &folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

QString cliProgram()
{
    return QStringLiteral(TORVANE_CLI);
}
