#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QtTest>

// No desktop entry at all handles zentaburn: URLs.
class TestProgrammerMissing : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nothingIsStarted();

private:
    StandinProgrammer m_emptyHome;
};

void TestProgrammerMissing::initTestCase()
{
    QVERIFY(m_emptyHome.isValid());
}

void TestProgrammerMissing::nothingIsStarted()
{
    // The handler is seeded so the test proves it gets cleared and is not just left empty.
    QString handler = QStringLiteral("left from before");
    QCOMPARE(startProgrammer(commandUrl(QStringLiteral("X1"), QStringLiteral("/fw/motor.bin")),
                             &handler),
             ProgrammerStart::NotInstalled);
    QCOMPARE(handler, QString());
}

QTEST_GUILESS_MAIN(TestProgrammerMissing)
#include "tst_programmer_missing.moc"
