/*
 * Starts the command-line program: prepares the heap before the Qt application exists, sets its
 * name and version, then returns runCli's status.
 */
#include "commands.h"
#include "heapsetup.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    prepareHeap();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("torvane-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    return runCli(QCoreApplication::arguments());
}
