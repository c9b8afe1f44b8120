/*
 * Installs an application-wide event filter that waits for the first paint of any widget inside a
 * visible QMainWindow. It prints the time since launch and the editor-row count of the window's
 * tab widget, then removes itself and closes that window.
 */
#include "windowshown.h"

#include "editorrows.h"

#include <QApplication>
#include <QMainWindow>
#include <QTabWidget>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

// Watches every event of the application for the first paint inside a visible main window.
class FirstPaintWatch : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !watched->isWidgetType())
            return false;
        auto *window = qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window());
        if (!window || !window->isVisible())
            return false;
        report(window);
        // Removed at once, so only the first qualifying paint is reported.
        qApp->removeEventFilter(this);
        // The close is queued, so the paint being delivered finishes first.
        QTimer::singleShot(0, window, &QWidget::close);
        return false;
    }

private:
    static void report(const QMainWindow *window)
    {
        // Wall-clock time, not a monotonic timer, because the launch time arrives from outside as
        // seconds since the epoch.
        const double now =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        const auto *tabs = window->findChild<QTabWidget *>();
        // A window without a tab widget reports 0 rows.
        const int rows = tabs ? editorRowCount(tabs) : 0;
        const double launched = qEnvironmentVariable("TORVANE_BENCH_LAUNCHED").toDouble();
        std::printf("shown %.3f rows %d\n", (now - launched) * 1000.0, rows);
        std::fflush(stdout);
    }
};

} // namespace

void closeMainWindowOnceShown()
{
    qApp->installEventFilter(new FirstPaintWatch(qApp));
}
