#pragma once

#include <QStringList>

#include <optional>

class QLocale;

// The toolkit settings that must be made before the application object exists.
void prepareToolkit();
// The application's look, once the application object exists.
void applyStyle();
// Qt's own texts (dialog buttons, file dialogs) in the locale's language, where Qt's
// translations are installed; without them Qt's English stays. True when they were loaded.
bool loadQtTranslations(const QLocale &locale);

// The window's command line, torvane [PROGRAM CONFIG]: the pair of files to open instead of
// the templates (none for the templates). --help and --version print and end the process;
// nothing when the files are not given as a pair, which is said on standard error.
std::optional<QStringList> pairArguments(const QStringList &arguments);

// Sets up the toolkit, shows the main window on the pair given or the template pair, and
// runs the event loop until the window is closed; returns the event loop's exit code.
int runTorvane(int &argc, char **argv);
