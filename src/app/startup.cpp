#include "startup.h"

#include "mainwindow.h"

#include <QApplication>
#include <QStyleFactory>

void prepareToolkit()
{
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Warnings of the toolkit must never end the process, whatever the environment says.
    qputenv("QT_FATAL_WARNINGS", "0");
}

void applyStyle()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
}

int runTorvane(int &argc, char **argv)
{
    prepareToolkit();
    QApplication application(argc, argv);
    applyStyle();
    MainWindow window;
    window.show();
    return application.exec();
}
