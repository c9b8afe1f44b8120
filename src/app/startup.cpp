/*
 * Starts the application. Toolkit attributes are set before the application object exists, then
 * the command line is read into a StartRequest; help or version ends the process there. Otherwise
 * the style and language are applied and the main window is made. readStartRequest decides whether
 * the two positional files are used, createMainWindow opens that pair or the template pair with a
 * log line naming what was ignored, and startLanguage turns the code into a language.
 */
#include "startup.h"

#include "mainwindow.h"
#include "messages.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QStyleFactory>

#include <cstdio>
#include <memory>

void prepareToolkit()
{
    // These attributes only take effect when set before QApplication is constructed, which is why
    // runTorvane calls this first.
    QCoreApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    QCoreApplication::setAttribute(Qt::AA_UseHighDpiPixmaps, true);
    // PassThrough keeps fractional scale factors such as 1.5 instead of rounding them to 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
    // Warnings of the toolkit must never end the process, whatever the environment says.
    qputenv("QT_FATAL_WARNINGS", "0");
}

void applyStyle()
{
    // Fusion gives the same look on every platform.
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
}

namespace {

// A text marked with QT_TRANSLATE_NOOP in the context "StartRequest", in the window's language.
QString translated(const char *text)
{
    return QCoreApplication::translate("StartRequest", text);
}

// Why a file named on the command line cannot be picked as the open dialog picks it; empty
// when it can.
QString unusableFileReason(const QString &path)
{
    const QFileInfo file(path);
    // Existence is tested first, so a missing path never reaches the folder test.
    if (!file.exists())
        return translated(QT_TRANSLATE_NOOP("StartRequest", "找不到文件 %1")).arg(path);
    if (file.isDir())
        return translated(QT_TRANSLATE_NOOP("StartRequest", "%1 是文件夹")).arg(path);
    return QString();
}

} // namespace

StartRequest readStartRequest(QCommandLineParser &parser, const QStringList &arguments)
{
    parser.setApplicationDescription(
        QStringLiteral("Tunes a motor controller's firmware image with its parameter file.\n"
                       "Without files it starts on the template pair beside it."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption languageOption(
        QStringLiteral("language"),
        QStringLiteral("The window's language: zh (Chinese) or en (English). Without it, the "
                       "language last picked in the window, at first Chinese."),
        QStringLiteral("en|zh"));
    parser.addOption(languageOption);
    parser.addPositionalArgument(
        QStringLiteral("files"),
        QStringLiteral("The program image and its parameter file (.ini) to open."),
        QStringLiteral("[PROGRAM CONFIG]"));

    StartRequest request;
    // parse, unlike process, does not exit on a bad line; the language is taken only when parsing
    // succeeded.
    const bool parsed = parser.parse(arguments);
    if (parsed)
        request.language = parser.value(languageOption);
    // Help is tested before version, and both return before the files are looked at.
    if (parsed && parser.isSet(help)) {
        request.action = StartRequest::Action::ShowHelp;
        return request;
    }
    if (parsed && parser.isSet(version)) {
        request.action = StartRequest::Action::ShowVersion;
        return request;
    }
    const QStringList files = parser.positionalArguments();
    // No files and no error: the template pair, with nothing ignored.
    if (parsed && files.isEmpty())
        return request;

    // Every argument after the program's name is recorded, --language included, though the
    // language still applies. "torvane a.bin" records "a.bin".
    request.ignoredArguments = arguments.mid(1).join(QLatin1Char(' '));
    // Unknown options get their own message; other parse errors take the parser's text.
    if (!parsed && !parser.unknownOptionNames().isEmpty()) {
        request.ignoredBecause = translated(QT_TRANSLATE_NOOP("StartRequest", "不认识的选项 %1"))
                                     .arg(parser.unknownOptionNames().join(QStringLiteral(", ")));
    } else if (!parsed) {
        request.ignoredBecause = parser.errorText();
    } else if (files.size() != 2) {
        request.ignoredBecause =
            translated(
                QT_TRANSLATE_NOOP("StartRequest", "需要程序文件和参数文件两个文件, 给出了 %1 个"))
                .arg(files.size());
    } else if (const QString reason = unusableFileReason(files.at(0)); !reason.isEmpty()) {
        request.ignoredBecause = reason;
    } else if (const QString reason = unusableFileReason(files.at(1)); !reason.isEmpty()) {
        request.ignoredBecause = reason;
    } else {
        // Clearing marks that nothing was ignored; relative paths become absolute against the
        // working directory.
        request.ignoredArguments.clear();
        request.programPath = QFileInfo(files.at(0)).absoluteFilePath();
        request.configPath = QFileInfo(files.at(1)).absoluteFilePath();
    }
    return request;
}

std::unique_ptr<MainWindow> createMainWindow(const StartRequest &request)
{
    // The paths are only ever set together, so a program path means a complete pair.
    if (!request.programPath.isEmpty())
        return std::make_unique<MainWindow>(request.programPath, request.configPath);
    auto window = std::make_unique<MainWindow>();
    if (!request.ignoredArguments.isEmpty()) {
        // Both parts come from the user's command line and are escaped before they enter the
        // orange HTML line.
        window->appendLog(Messages::instruction(
            translated(QT_TRANSLATE_NOOP("StartRequest", "已忽略命令行参数 %1: %2"))
                .arg(request.ignoredArguments.toHtmlEscaped(),
                     request.ignoredBecause.toHtmlEscaped())));
    }
    return window;
}

WindowLanguage startLanguage(const QString &asked)
{
    if (asked.isEmpty())
        return savedLanguage();
    if (const std::optional<WindowLanguage> language = languageFromCode(asked))
        return *language;
    // A bad code is reported and the saved language is used; start-up does not stop.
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
    QCommandLineParser parser;
    // Reads the arguments only after QApplication has removed the toolkit's own options.
    const StartRequest request = readStartRequest(parser, QCoreApplication::arguments());
    switch (request.action) {
    case StartRequest::Action::OpenWindow:
        break;
    case StartRequest::Action::ShowHelp:
        // showHelp and showVersion both exit the process, so no break is needed and neither falls
        // through.
        parser.showHelp(0);
    case StartRequest::Action::ShowVersion:
        parser.showVersion();
    }
    // Style and language are set before the window is built, so it is made with both.
    applyStyle();
    applyLanguage(startLanguage(request.language));
    // The window lives until exec returns and runTorvane ends.
    const std::unique_ptr<MainWindow> window = createMainWindow(request);
    window->show();
    return application.exec();
}
