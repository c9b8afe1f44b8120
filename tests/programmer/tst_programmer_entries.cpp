#include "programmer/commandurl.h"
#include "programmer/programmer.h"
#include "standinprogrammer.h"

#include <QDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The fields of /proc/<pid>/stat after the command's name, which may hold blanks.
QStringList statFields(const QByteArray &stat)
{
    return QString::fromLatin1(stat.mid(stat.lastIndexOf(')') + 2))
        .split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

// The processes whose parent is this one, running or zombie.
QStringList childProcesses()
{
    QStringList children;
    const QString self = QString::number(getpid());
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (pid.toInt() > 0 && stat.open(QIODevice::ReadOnly)) {
            const QStringList fields = statFields(stat.readAll());
            if (fields.value(1) == self)
                children.append(pid);
        }
    }
    return children;
}

} // namespace

// Desktop entries that start the programmer through other programs, as real ones may.
class TestProgrammerEntries : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void anEnvEntrySetsItsVariablesAndPassesTheUrl();
    void theProgrammerRunsDetachedInASessionOfItsOwn();

private:
    QString url() const { return commandUrl(QStringLiteral("X1"), QStringLiteral("/fw/a b$.bin")); }

    StandinProgrammer m_standin;
};

void TestProgrammerEntries::initTestCase()
{
    QVERIFY(m_standin.isValid());
    QVERIFY(m_standin.install());
}

void TestProgrammerEntries::anEnvEntrySetsItsVariablesAndPassesTheUrl()
{
    // The entry, not this process, tells the stand-in where to record: a start that lost
    // env's assignment would record in the other place.
    const QString elsewhere = m_standin.recordPath() + QStringLiteral(" elsewhere");
    QVERIFY(m_standin.setEntryKey(
        "Exec", StandinProgrammer::execLine(
                    {QStringLiteral("env"),
                     QStringLiteral("TORVANE_STANDIN_RECORD=") + m_standin.recordPath(),
                     m_standin.program(), QStringLiteral("%u")})));
    const QByteArray ownRecord = qgetenv("TORVANE_STANDIN_RECORD");
    qputenv("TORVANE_STANDIN_RECORD", QFile::encodeName(elsewhere));
    m_standin.clearRecord();

    QString handler;
    const ProgrammerStart started = startProgrammer(url(), &handler);
    qputenv("TORVANE_STANDIN_RECORD", ownRecord);
    QCOMPARE(started, ProgrammerStart::Started);
    QCOMPARE(handler, m_standin.desktopEntry());
    QTRY_VERIFY_WITH_TIMEOUT(m_standin.recordedCommandLine().has_value(), 60000);
    QCOMPARE(*m_standin.recordedCommandLine(), QStringList{url()});
    QVERIFY(!QFile::exists(elsewhere));
}

void TestProgrammerEntries::theProgrammerRunsDetachedInASessionOfItsOwn()
{
    // A shell in the programmer's place writes down its own /proc/<pid>/stat.
    const QString stat = m_standin.recordPath() + QStringLiteral(".stat");
    QVERIFY(m_standin.setEntryKey(
        "Exec", StandinProgrammer::execLine({QStringLiteral("sh"), QStringLiteral("-c"),
                                             QStringLiteral("cat /proc/$$/stat >\"$1.partial\" "
                                                            "&& mv \"$1.partial\" \"$1\""),
                                             QStringLiteral("sh"), stat, QStringLiteral("%u")})));

    QCOMPARE(startProgrammer(url()), ProgrammerStart::Started);
    // Nothing is left for this process to wait for, now or once the programmer has ended.
    QCOMPARE(childProcesses(), QStringList());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(stat), 60000);
    QFile file(stat);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray line = file.readAll();
    const QStringList fields = statFields(line);
    QVERIFY2(fields.size() > 4, line.constData());
    const QString pid = QString::fromLatin1(line.left(line.indexOf(' ')));
    QVERIFY(fields.at(1) != QString::number(getpid())); // not a child of Torvane
    QCOMPARE(fields.at(3), pid);                        // it leads a session of its own
    QCOMPARE(childProcesses(), QStringList());
}

QTEST_GUILESS_MAIN(TestProgrammerEntries)
#include "tst_programmer_entries.moc"
