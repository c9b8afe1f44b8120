#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QtTest>

// The handler's desktop entry stays while its program is damaged or deleted.
class TestProgrammerBroken : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aProgramThatCannotRunFailsToStart();
    void aDeletedProgramCountsAsNotInstalled();

private:
    QString url() const;

    StandinProgrammer m_standin;
};

void TestProgrammerBroken::initTestCase()
{
    QVERIFY(m_standin.isValid());
    QVERIFY(m_standin.install());
}

QString TestProgrammerBroken::url() const
{
    return commandUrl(QStringLiteral("X1"), QStringLiteral("/fw/motor.bin"));
}

void TestProgrammerBroken::aProgramThatCannotRunFailsToStart()
{
    // Still an executable file, but neither a binary nor a script: exec refuses it.
    QFile program(m_standin.program());
    QVERIFY(program.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QVERIFY(program.write("not a program\n") > 0);
    program.close();

    QString tried;
    QCOMPARE(startProgrammer(url(), &tried), ProgrammerStart::FailedToStart);
    QCOMPARE(tried, m_standin.program());
}

void TestProgrammerBroken::aDeletedProgramCountsAsNotInstalled()
{
    QFile::remove(m_standin.program());
    QVERIFY(!QFile::exists(m_standin.program()));

    // GIO skips an entry whose Exec names no program, as if there were none.
    QCOMPARE(findProgrammer(), QString());
    QString tried = QStringLiteral("left from before");
    QCOMPARE(startProgrammer(url(), &tried), ProgrammerStart::NotInstalled);
    QCOMPARE(tried, QString());
}

QTEST_GUILESS_MAIN(TestProgrammerBroken)
#include "tst_programmer_broken.moc"
