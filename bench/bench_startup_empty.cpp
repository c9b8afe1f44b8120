// The floor of start-up: Torvane's main window set up and shown with no project in it, the
// same toolkit settings and style, closed the same way.
#include "barewindow.h"
#include "windowshown.h"

#include "app/mainwindowform.h"
#include "app/startup.h"

#include <QApplication>
#include <QMainWindow>

Q_COREAPP_STARTUP_FUNCTION(closeMainWindowOnceShown)

int main(int argc, char *argv[])
{
    prepareToolkit();
    QApplication application(argc, argv);
    applyStyle();
    QMainWindow window;
    MainWindowForm form;
    setUpBareWindow(&window, &form);
    window.show();
    return application.exec();
}
