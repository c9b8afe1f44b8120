#include "sreccat.h"

#include <QProcess>

bool srecCat(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("srec_cat"), arguments);
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        qWarning("srec_cat failed: %s", process.readAllStandardError().constData());
        return false;
    }
    return true;
}
