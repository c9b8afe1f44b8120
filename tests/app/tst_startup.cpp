// Start-up through the program's own entry: the window opens even when the environment
// asks for fatal warnings, and closing it ends the event loop with exit code 0.
#include "app/mainwindow.h"
#include "app/startup.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

bool windowWasShown = false;
QSize shownSize;

// Runs once the application object exists: when the window is up, warn (which would abort
// the process if warnings were fatal), then close it like a user would.
void closeWindowOnceShown()
{
    auto *poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, [poll] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *window = qobject_cast<MainWindow *>(widget);
            if (!window || !window->isVisible())
                continue;
            poll->stop();
            windowWasShown = true;
            shownSize = window->size();
            qWarning("a warning after start-up");
            window->close();
        }
    });
    poll->start(20);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(closeWindowOnceShown)

int main(int argc, char *argv[])
{
    qputenv("QT_FATAL_WARNINGS", "1");
    const int exitCode = runTorvane(argc, argv);
    const bool passed = exitCode == 0 && windowWasShown && shownSize == QSize(1280, 800);
    std::printf("exit code %d, window shown %d at %dx%d\n", exitCode, windowWasShown,
                shownSize.width(), shownSize.height());
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
