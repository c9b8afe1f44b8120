// Start-up through the program's own entry: the window opens even when the environment
// asks for fatal warnings, the toolkit's own options reach the toolkit and are not taken
// for files, and closing the window ends the event loop with exit code 0.
#include "app/mainwindow.h"
#include "app/startup.h"

#include "windowdriver.h"

#include <QApplication>
#include <QTimer>
#include <cstdio>

namespace {

bool windowWasShown = false;
QSize shownSize;
bool optionsReachedTheToolkit = false;
QStringList ignoredLines;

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
            optionsReachedTheToolkit = QApplication::layoutDirection() == Qt::RightToLeft;
            ignoredLines = orangeLogLines(window);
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
    // Options of the toolkit: the platform plugin, and right-to-left layout.
    char platform[] = "-platform";
    char offscreen[] = "offscreen";
    char reverse[] = "-reverse";
    char *arguments[] = {argc > 0 ? argv[0] : platform, platform, offscreen, reverse, nullptr};
    int count = 4;
    const int exitCode = runTorvane(count, arguments);
    const bool passed = exitCode == 0 && windowWasShown && shownSize == QSize(1280, 800) &&
                        optionsReachedTheToolkit && ignoredLines.isEmpty();
    std::printf("exit code %d, window shown %d at %dx%d, options reached the toolkit %d, "
                "arguments ignored: %s\n",
                exitCode, windowWasShown, shownSize.width(), shownSize.height(),
                optionsReachedTheToolkit, qPrintable(ignoredLines.join(QLatin1Char(' '))));
    std::printf("%d passed, %d failed\n", passed ? 1 : 0, passed ? 0 : 1);
    return passed ? 0 : 1;
}
