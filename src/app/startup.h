#pragma once

// The toolkit settings that must be made before the application object exists.
void prepareToolkit();
// The application's look, once the application object exists.
void applyStyle();

// Sets up the toolkit, shows the main window on the template pair and runs the event loop
// until the window is closed; returns the event loop's exit code.
int runTorvane(int &argc, char **argv);
