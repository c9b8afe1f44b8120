#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QtTest>

// The handler's desktop entry stays while a program it needs is missing.
class TestProgrammerBroken : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aProgramThatIsMissingFailsToStartWithGiosMessage();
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

void TestProgrammerBroken::aProgramThatIsMissingFailsToStartWithGiosMessage()
{
    // GIO starts the handler through a helper program, which GIO_LAUNCH_DESKTOP names;
    // here it names nothing. GIO reads the variable at its first launch in a process, and
    // this program launches nothing else.
    const QString missing = m_standin.recordPath() + QStringLiteral(" no such helper");
    qputenv("GIO_LAUNCH_DESKTOP", QFile::encodeName(missing));
    QString handler;
    QString message;
    const ProgrammerStart started = startProgrammer(url(), &handler, &message);
    qunsetenv("GIO_LAUNCH_DESKTOP");

    QCOMPARE(started, ProgrammerStart::FailedToStart);
    QCOMPARE(handler, m_standin.desktopEntry());
    QVERIFY2(message.contains(missing), qPrintable(message)); // GIO's own message
    QVERIFY(!m_standin.recordedCommandLine().has_value());
}

void TestProgrammerBroken::aDeletedProgramCountsAsNotInstalled()
{
    QVERIFY(QFile::remove(m_standin.program()));

    // GIO skips an entry whose Exec names no program, as if there were none.
    QString handler = QStringLiteral("left from before");
    QString message;
    QCOMPARE(startProgrammer(url(), &handler, &message), ProgrammerStart::NotInstalled);
    QCOMPARE(handler, QString());
    QCOMPARE(message, QString());
}

QTEST_GUILESS_MAIN(TestProgrammerBroken)
#include "tst_programmer_broken.moc"
