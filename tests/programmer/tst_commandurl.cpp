#include "programmer/commandurl.h"

#include <QtTest>

class TestCommandUrl : public QObject
{
    Q_OBJECT

private slots:
    void commandUrl_data();
    void commandUrl();
    void chipSeriesFitsCommandUrl_data();
    void chipSeriesFitsCommandUrl();
};

void TestCommandUrl::commandUrl_data()
{
    QTest::addColumn<QString>("chipSeries");
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("chip and path follow the fixed head")
        << QStringLiteral("X1") << QStringLiteral("/home/ana/fw/motor_2024-03-05_cksum-1a2b.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1"
                          "$url=/home/ana/fw/motor_2024-03-05_cksum-1a2b.bin");
    QTest::newRow("an empty chip series leaves its field empty")
        << QString() << QStringLiteral("/fw/motor.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=$url=/fw/motor.bin");
    QTest::newRow("spaces, dollars, percent signs and quotes are kept verbatim")
        << QStringLiteral("X1") << QStringLiteral("/home/ana/my fw/$HOME 100% \"new\".bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1"
                          "$url=/home/ana/my fw/$HOME 100% \"new\".bin");
    QTest::newRow("non-ASCII names are not percent-encoded")
        << QStringLiteral("X1") << QStringLiteral("/home/ana/固件/电机.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1$url=/home/ana/固件/电机.bin");
#ifdef Q_OS_WIN
    QTest::newRow("backslashes become slashes on Windows")
        << QStringLiteral("X1") << QStringLiteral("C:\\fw\\motor_2024-03-05_cksum-1a2b.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1"
                          "$url=C:/fw/motor_2024-03-05_cksum-1a2b.bin");
#else
    QTest::newRow("a backslash is part of a file name on Linux")
        << QStringLiteral("X1") << QStringLiteral("/fw/left\\right.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1$url=/fw/left\\right.bin");
#endif
}

void TestCommandUrl::commandUrl()
{
    QFETCH(QString, chipSeries);
    QFETCH(QString, programPath);
    QFETCH(QString, expected);

    QCOMPARE(::commandUrl(chipSeries, programPath), expected);
}

void TestCommandUrl::chipSeriesFitsCommandUrl_data()
{
    QTest::addColumn<QString>("chipSeries");
    QTest::addColumn<bool>("fits");

    QTest::newRow("a plain series fits") << QStringLiteral("MC-DEMO 2 (rev. B)") << true;
    QTest::newRow("an empty series fits") << QString() << true;
    QTest::newRow("a series that adds a url field before the real one does not")
        << QStringLiteral("X$url=C:/other.bin") << false;
    QTest::newRow("a lone dollar sign does not") << QStringLiteral("X$") << false;
}

void TestCommandUrl::chipSeriesFitsCommandUrl()
{
    QFETCH(QString, chipSeries);
    QFETCH(bool, fits);

    QCOMPARE(::chipSeriesFitsCommandUrl(chipSeries), fits);
}

QTEST_GUILESS_MAIN(TestCommandUrl)
#include "tst_commandurl.moc"
