/*
 * Looks srec_cat up on the search path and runs it to completion, turning a timeout, crash or
 * nonzero exit into a message.
 */
#include "sreccat.h"

#include <QProcess>
#include <QStandardPaths>

namespace {
const QString program = QStringLiteral("srec_cat");
}

bool srecCatInstalled()
{
    return !QStandardPaths::findExecutable(program).isEmpty();
}

QString runSrecCat(const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    // Up to 30 seconds; on a timeout the process is killed and waited for again, so it is not left
    // running.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished(5000);
        return QStringLiteral("srec_cat did not finish: ") + arguments.join(QLatin1Char(' '));
    }
    // A crash counts as failure as well as a nonzero exit; its standard error becomes the message.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return QStringLiteral("srec_cat failed: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString();
}
