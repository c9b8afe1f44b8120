/*
 * These tests check how a programmer command is built and which texts may go into it. commandUrl
 * puts a chip series and a program path after a fixed head, with a $ before each field, and copies
 * both without quoting or encoding. The only change it makes is turning backslashes into slashes
 * on Windows. fitsCommandUrl accepts text that can fill a field without adding fields of its own
 * or breaking the line, so it rejects any text with a dollar sign, a line break, a tab or DEL.
 */
#include "programmer/commandurl.h"

#include <QtTest>

class TestCommandUrl : public QObject
{
    Q_OBJECT

private slots:
    void commandUrl_data();
    void commandUrl();
    void fitsCommandUrl_data();
    void fitsCommandUrl();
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
    // A null series still yields its "chip=" field, which is left empty.
    QTest::newRow("an empty chip series leaves its field empty")
        << QString() << QStringLiteral("/fw/motor.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=$url=/fw/motor.bin");
    // commandUrl quotes and escapes nothing, so whatever the path holds lands in the command
    // exactly as written.
    QTest::newRow("spaces, dollars, percent signs and quotes are kept verbatim")
        << QStringLiteral("X1") << QStringLiteral("/home/ana/my fw/$HOME 100% \"new\".bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1"
                          "$url=/home/ana/my fw/$HOME 100% \"new\".bin");
    QTest::newRow("non-ASCII names are not percent-encoded")
        << QStringLiteral("X1") << QStringLiteral("/home/ana/固件/电机.bin")
        << QStringLiteral("zentaburn://cmd=writetoflash$chip=X1$url=/home/ana/固件/电机.bin");
#ifdef Q_OS_WIN
    // Only on Windows is a backslash a folder separator, so the expected text depends on the
    // platform.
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

    // The scope operator reaches the free function, which the slot of the same name hides.
    QCOMPARE(::commandUrl(chipSeries, programPath), expected);
}

void TestCommandUrl::fitsCommandUrl_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");

    // Spaces, parentheses, dots and hyphens are all accepted.
    QTest::newRow("a plain series fits") << QStringLiteral("MC-DEMO 2 (rev. B)") << true;
    QTest::newRow("an empty series fits") << QString() << true;
    // A $ starts a new field, so this series would put a second url field ahead of the real one.
    QTest::newRow("a series that adds a url field before the real one does not")
        << QStringLiteral("X$url=C:/other.bin") << false;
    QTest::newRow("a lone dollar sign does not") << QStringLiteral("X$") << false;
    QTest::newRow("a path with spaces and non-ASCII names fits")
        << QStringLiteral("/home/ana/my fw/电机 100%.bin") << true;
    QTest::newRow("a path that adds a chip and a url field does not")
        << QStringLiteral("a$chip=EVIL$url=x/fw.bin") << false;
    // Control characters are rejected: a line feed, a tab and DEL (0x7f).
    QTest::newRow("a line break does not") << QStringLiteral("MC-DEMO\nX") << false;
    QTest::newRow("a tab does not") << QStringLiteral("MC\tDEMO") << false;
    QTest::newRow("DEL does not") << QStringLiteral("MC\x7f") << false;
}

void TestCommandUrl::fitsCommandUrl()
{
    QFETCH(QString, text);
    QFETCH(bool, fits);

    QCOMPARE(::fitsCommandUrl(text), fits);
}

QTEST_GUILESS_MAIN(TestCommandUrl)
#include "tst_commandurl.moc"
