#include "settle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class PaintCount : public QObject
{
public:
    explicit PaintCount(QWidget *window) : m_window(window) {}

    int count = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget *>(watched)->window() == m_window)
            ++count;
        return false;
    }

private:
    QWidget *m_window;
};

} // namespace

int settle(QWidget *window)
{
    PaintCount paints(window);
    QCoreApplication::instance()->installEventFilter(&paints);
    // Events posted while these are handled wait for the next round, as in the event loop;
    // the window settles within three rounds.
    for (int round = 0; round < 4; ++round)
        QCoreApplication::processEvents();
    QCoreApplication::instance()->removeEventFilter(&paints);
    return paints.count;
}
