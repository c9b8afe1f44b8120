// Torvane's own start-up on its template pair, closed as soon as the window has painted.
#include "windowshown.h"

#include "app/startup.h"

#include <QCoreApplication>

Q_COREAPP_STARTUP_FUNCTION(closeMainWindowOnceShown)

int main(int argc, char *argv[])
{
    return runTorvane(argc, argv);
}
