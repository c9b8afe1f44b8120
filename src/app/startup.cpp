#include "startup.h"

#include "mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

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

std::optional<QStringList> pairArguments(const QStringList &arguments, QString *language)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tunes a motor controller's firmware image with its parameter file.\n"
                       "Without files it starts on the template pair beside it."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The window's language: zh (Chinese) or en (English). Without it, the "
                       "language last picked in the window, at first Chinese."),
        QStringLiteral("en|zh"));
    parser.addOption(languageOption);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("The program image (.bin) and its parameter file (.ini) to open."),
        QStringLiteral("[PROGRAM CONFIG]"));
    parser.process(arguments);
    if (language)
        *language = parser.value(languageOption);
    const QStringList files = parser.positionalArguments();
    if (files.isEmpty() || files.size() == 2)
        return files;
    std::fprintf(stderr, "%s: give both files, the program image then its parameter file\n%s",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(parser.helpText()));
    return std::nullopt;
}

Language startLanguage(const QString &asked)
{
    if (asked.isEmpty())
        return savedLanguage();
    if (const std::optional<Language> language = languageFromCode(asked))
        return *language;
    std::fprintf(stderr, "%s: no language \"%s\", give en or zh; it is ignored\n",
                 qPrintable(QCoreApplication::applicationName()), qPrintable(asked));
    return savedLanguage();
}

int runTorvane(int &argc, char **argv)
{
    prepareToolkit();
    QApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(TORVANE_VERSION));
    // Read once the application object took the toolkit's own options (-platform, ...).
    QString language;
    const std::optional<QStringList> pair = pairArguments(QCoreApplication::arguments(), &language);
    if (!pair)
        return 2;
    applyStyle();
    applyLanguage(startLanguage(language));
    std::unique_ptr<MainWindow> window =
        pair->isEmpty() ? std::make_unique<MainWindow>()
                        : std::make_unique<MainWindow>(pair->at(0), pair->at(1));
    window->show();
    return application.exec();
}
