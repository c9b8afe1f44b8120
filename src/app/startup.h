#pragma once

class QLocale;

// The toolkit settings that must be made before the application object exists.
void prepareToolkit();
// The application's look, once the application object exists.
void applyStyle();
// Qt's own texts (dialog buttons, file dialogs) in the locale's language, where Qt's
// translations are installed; without them Qt's English stays. True when they were loaded.
bool loadQtTranslations(const QLocale &locale);

// Sets up the toolkit, shows the main window on the template pair and runs the event loop
// until the window is closed; returns the event loop's exit code.
int runTorvane(int &argc, char **argv);
