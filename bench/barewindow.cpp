#include "barewindow.h"

#include "app/mainwindowform.h"

#include <QMainWindow>

// Q_INIT_RESOURCE declares a function, so it is called outside any namespace.
static void initResources()
{
    Q_INIT_RESOURCE(torvane);
}

void setUpBareWindow(QMainWindow *window, MainWindowForm *form)
{
    initResources();
    form->setupUi(window);
    window->setStyleSheet(
        QStringLiteral("QMessageBox > QLabel {margin-top:10px; margin-bottom:10px;}"));
    window->resize(1280, 800);
}
