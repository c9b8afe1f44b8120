#pragma once

class MainWindowForm;
class QMainWindow;

// Gives window Torvane's main window with no project in it, as MainWindow's constructor
// sets it up before it loads the template pair: the resources, the form, the window's
// style sheet and size. Keep it in step with that constructor.
void setUpBareWindow(QMainWindow *window, MainWindowForm *form);
