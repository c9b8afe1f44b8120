/*
 * Repeats prepare and a timed measure until the timed parts reach 100 ms; prepare falls outside
 * the timer. Reports their mean in milliseconds as Qt Test's wall-time result.
 */
#include "timedpart.h"

#include <QElapsedTimer>
#include <QTest>

void benchmarkPart(const std::function<void()> &prepare, const std::function<void()> &measure)
{
    constexpr qint64 minimumNs = 100 * 1000 * 1000;
    qint64 totalNs = 0;
    int runs = 0;
    QElapsedTimer timer;
    while (totalNs < minimumNs) {
        prepare();
        timer.start();
        measure();
        totalNs += timer.nsecsElapsed();
        ++runs;
    }
    QTest::setBenchmarkResult(qreal(totalNs) / runs / 1e6, QTest::WalltimeMilliseconds);
}
