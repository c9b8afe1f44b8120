// The floor of start-up: an empty main window of Torvane's size, closed the same way.
#include "windowshown.h"

#include <QApplication>
#include <QMainWindow>

Q_COREAPP_STARTUP_FUNCTION(closeMainWindowOnceShown)

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(1280, 800);
    window.show();
    return application.exec();
}
