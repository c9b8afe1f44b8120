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
    void findsTheHandlersProgram();
    void startPassesTheUrlAsItsOnlyArgument_data();
    void startPassesTheUrlAsItsOnlyArgument();

private:
    StandinProgrammer m_standin;
};

void TestProgrammerInstalled::initTestCase()
{
    QVERIFY(m_standin.isValid());
    QVERIFY(m_standin.install());
}

void TestProgrammerInstalled::findsTheHandlersProgram()
{
    // The stand-in's path has a space in it, so this also reads a quoted Exec line.
    QCOMPARE(findProgrammer(), m_standin.program());
}

void TestProgrammerInstalled::startPassesTheUrlAsItsOnlyArgument_data()
{
    QTest::addColumn<QString>("url");

    QTest::newRow("a saved image") << commandUrl(
        QStringLiteral("X1"), QStringLiteral("/home/ana/fw/motor_2024-03-05_cksum-1a2b.bin"));
    QTest::newRow("spaces, dollars, quotes and shell signs stay one argument")
        << commandUrl(QStringLiteral("X1"),
                      QStringLiteral("/home/ana/my fw/$HOME \"new\" 'old' `id` & ; | *.bin"));
    QTest::newRow("non-ASCII names arrive unchanged")
        << commandUrl(QStringLiteral("X1"), QStringLiteral("/home/ana/固件/电机.bin"));
}

void TestProgrammerInstalled::startPassesTheUrlAsItsOnlyArgument()
{
    QFETCH(QString, url);

    m_standin.clearRecord();
    QString tried;
    QCOMPARE(startProgrammer(url, &tried), ProgrammerStart::Started);
    QCOMPARE(tried, m_standin.program());
    // The programmer runs detached; wait for it to write down its arguments.
    QTRY_VERIFY_WITH_TIMEOUT(m_standin.recordedArguments().has_value(), 60000);
    QCOMPARE(*m_standin.recordedArguments(), QStringList{url});
}

QTEST_GUILESS_MAIN(TestProgrammerInstalled)
#include "tst_programmer_installed.moc"
