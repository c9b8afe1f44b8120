#include "startup.h"

#include "mainwindow.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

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

bool loadQtTranslations(const QLocale &locale)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::location(QLibraryInfo::TranslationsPath)))
        return QCoreApplication::installTranslator(translator);
    delete translator;
    return false;
}

int runTorvane(int &argc, char **argv)
{
    prepareToolkit();
    QApplication application(argc, argv);
    applyStyle();
    loadQtTranslations(QLocale::system());
    MainWindow window;
    window.show();
    return application.exec();
}
