#pragma once

#include "language.h"

#include <QString>

#include <memory>

class MainWindow;
class QCommandLineParser;

// The toolkit settings that must be made before the application object exists.
void prepareToolkit();
// The application's look, once the application object exists.
void applyStyle();

// What the window's command line, torvane [--language en|zh] [PROGRAM CONFIG], asks for. The
// window is never refused for its arguments: what it cannot take is ignored, and the window
// says why.
struct StartRequest
{
    enum class Action
    {
        OpenWindow,
        ShowHelp,
        ShowVersion
    };
    Action action = Action::OpenWindow;
    // The pair to open, as absolute paths; both empty for the template pair.
    QString programPath;
    QString configPath;
    // The language asked for; empty when none was.
    QString language;
    // The arguments ignored, and why; empty when none were.
    QString ignoredArguments;
    QString ignoredBecause;
};

// Reads the arguments (the program's name first, the toolkit's own options already taken
// out) with the parser, which then knows the help and version texts. The pair is taken
// when both name files that exist.
StartRequest readStartRequest(QCommandLineParser &parser, const QStringList &arguments);

// The main window the request asks for: on its pair, or on the template pair with one
// orange log line that says what was ignored and why.
std::unique_ptr<MainWindow> createMainWindow(const StartRequest &request);

// The language the window starts in: the one asked for on the command line, else the one
// last picked in the window, else Chinese. A code that names no language is said on
// standard error and passed over.
WindowLanguage startLanguage(const QString &asked);

// Sets up the toolkit, shows the main window on the pair given or the template pair, and
// runs the event loop until the window is closed; returns the event loop's exit code.
int runTorvane(int &argc, char **argv);
