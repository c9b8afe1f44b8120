#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QTemporaryDir>
#include <QtTest>

// The handler's desktop entry stays while what it needs to run is missing.
class TestProgrammerBroken : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void aMissingTerminalFailsToStartWithGiosMessage();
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

void TestProgrammerBroken::aMissingTerminalFailsToStartWithGiosMessage()
{
    // An entry that asks for a terminal, on a PATH that holds none.
    QVERIFY(m_standin.setEntryKey("Terminal", "true"));
    const QTemporaryDir emptyFolder;
    QVERIFY(emptyFolder.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(emptyFolder.path()));
    QString handler;
    QString message;
    const ProgrammerStart started = startProgrammer(url(), &handler, &message);
    qputenv("PATH", path);
    QVERIFY(m_standin.setEntryKey("Terminal", "false"));

    QCOMPARE(started, ProgrammerStart::FailedToStart);
    QCOMPARE(handler, m_standin.desktopEntry());
    QVERIFY(!message.isEmpty()); // GIO says what it missed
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
