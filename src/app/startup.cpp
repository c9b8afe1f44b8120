#include "startup.h"

#include "mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLibraryInfo>
#include <QLocale>
#include <QStyleFactory>
#include <QTranslator>

#include <cstdio>
#include <memory>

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

std::optional<QStringList> pairArguments(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tunes a motor controller's firmware image with its parameter file.\n"
                       "Without files it starts on the template pair beside it."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("The program image (.bin) and its parameter file (.ini) to open."),
        QStringLiteral("[PROGRAM CONFIG]"));
    parser.process(arguments);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || files.size() == 2)
        return files;
    std::fprintf(stderr, "%s: give both files, the program image then its parameter file\n%s",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(parser.helpText()));
    return std::nullopt;
}

int runTorvane(int &argc, char **argv)
{
    prepareToolkit();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    // Read once the application object took the toolkit's own options (-platform, ...).
    const std::optional<QStringList> pair = pairArguments(QCoreApplication::arguments());
    if (!pair)
        return 2;
    applyStyle();
    loadQtTranslations(QLocale::system());
    std::unique_ptr<MainWindow> window =
        pair->isEmpty() ? std::make_unique<MainWindow>()
                        : std::make_unique<MainWindow>(pair->at(0), pair->at(1));
    window->show();
    return application.exec();
}
