#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QtTest>

// The stand-in programmer is the desktop's handler of zentaburn: URLs.
class TestProgrammerInstalled : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void theUrlArrivesWholeAfterTheEntrysOwnArguments_data();
    void theUrlArrivesWholeAfterTheEntrysOwnArguments();

private:
    StandinProgrammer m_standin;
};

void TestProgrammerInstalled::initTestCase()
{
    QVERIFY(m_standin.isValid());
    QVERIFY(m_standin.install());
}

void TestProgrammerInstalled::theUrlArrivesWholeAfterTheEntrysOwnArguments_data()
{
    QTest::addColumn<QString>("url");

    QTest::newRow("a saved image") << commandUrl(
        QStringLiteral("X1"), QStringLiteral("/home/ana/fw/motor_2024-03-05_cksum-1a2b.bin"));
    QTest::newRow("spaces, dollars, quotes and shell signs stay one argument")
        << commandUrl(QStringLiteral("X1"),
                      QStringLiteral("/home/ana/my fw/$HOME \"new\" 'old' `id` & ; | *.bin"));
    // "%u" and "%f" inside the path must stay literal text and must not be replaced as
    // desktop-entry field codes.
    QTest::newRow("percent signs are not read as field codes")
        << commandUrl(QStringLiteral("X1"), QStringLiteral("/fw/100% %u %f.bin"));
    QTest::newRow("non-ASCII names arrive unchanged")
        << commandUrl(QStringLiteral("X1"), QStringLiteral("/home/ana/固件/电机.bin"));
}

void TestProgrammerInstalled::theUrlArrivesWholeAfterTheEntrysOwnArguments()
{
    QFETCH(QString, url);

    // Clearing the record first means the wait below can only be satisfied by this row's start.
    m_standin.clearRecord();
    QString handler;
    // The message is seeded so that the check below proves a successful start leaves it alone.
    QString message = QStringLiteral("left from before");
    QCOMPARE(startProgrammer(url, &handler, &message), ProgrammerStart::Started);
    QCOMPARE(handler, m_standin.desktopEntry());
    QCOMPARE(message, QStringLiteral("left from before"));
    // The programmer runs detached; wait for it to write down its arguments.
    QTRY_VERIFY_WITH_TIMEOUT(m_standin.recordedCommandLine().has_value(), 60000);
    // The URL arrives as a single final argument, even when it holds spaces or shell characters.
    QCOMPARE(*m_standin.recordedCommandLine(), StandinProgrammer::entryArguments() << url);
}

QTEST_GUILESS_MAIN(TestProgrammerInstalled)
#include "tst_programmer_installed.moc"
