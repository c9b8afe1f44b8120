#pragma once

#include "language.h"

#include <QStringList>

#include <optional>

// The toolkit settings that must be made before the application object exists.
void prepareToolkit();
// The application's look, once the application object exists.
void applyStyle();

// The window's command line, torvane [--language en|zh] [PROGRAM CONFIG]: the pair of files
// to open instead of the templates (none for the templates), and in *language the language
// asked for (empty when none). --help and --version print and end the process; nothing when
// the files are not given as a pair, which is said on standard error.
std::optional<QStringList> pairArguments(const QStringList &arguments, QString *language = nullptr);
// The language the window starts in: the one asked for on the command line, else the one
// last picked in the window, else Chinese. A code that names no language is said on
// standard error and passed over.
Language startLanguage(const QString &asked);

// Sets up the toolkit, shows the main window on the pair given or the template pair, and
// runs the event loop until the window is closed; returns the event loop's exit code.
int runTorvane(int &argc, char **argv);
