// torvane-cli's own options and the usage errors every command shares.
#include "clirun.h"

#include <QJsonArray>
#include <QTest>

// No working folder is passed to runTool, and names like a.bin are never created. So a row
// expecting status 2 shows that its usage error is caught before any file is opened.
class CliUsageTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives the arguments and a piece of text that standard output must contain. Every
    // command's own --help must show "[options] <command> ", and --version must work after any
    // command.
    void helpAndVersionGoToStandardOutput_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("expected");
        QTest::newRow("the tool's help lists the commands and the statuses")
            << QStringList{"--help"} << "2 wrong usage, 3 a file that cannot be read or written";
        QTest::newRow("the tool's version") << QStringList{"--version"} << "torvane-cli 1.0\n";
        for (const char *command : {"show", "check", "set", "diff", "verify", "flash"}) {
            QTest::addRow("%s --help shows its usage", command)
                << QStringList{command, "--help"}
                << QStringLiteral("[options] %1 ").arg(QLatin1String(command));
            QTest::addRow("%s --version", command)
                << QStringList{command, "--version"} << "torvane-cli 1.0\n";
        }
        // --help is answered even when it is followed by an incomplete list of set's arguments.
        // "--clamp" is one of the options set's help must list.
        QTest::newRow("help before the arguments of a command")
            << QStringList{"set", "--help", "a.bin"} << "--clamp";
    }

    // Help and version exit with status 0 and write nothing to standard error.
    void helpAndVersionGoToStandardOutput()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, expected);
        const CliResult result = runTool(arguments);
        COMPARE_STATUS(result, 0);
        QVERIFY2(result.outText().contains(expected), qPrintable(result.outText()));
        QVERIFY(result.err.isEmpty());
    }

    // The messages are compared as substrings. The option-before-command row checks only the
    // option error, with no command prefix required.
    void wrongUsageIsStatusTwo_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("no command") << QStringList{} << "torvane-cli: no command given";
        QTest::newRow("an unknown command")
            << QStringList{"patch", "a.bin"} << "torvane-cli: unknown command \"patch\"";
        QTest::newRow("an option before the command")
            << QStringList{"--all", "show", "a.bin", "a.ini"} << "Unknown option 'all'";
        QTest::newRow("an unknown option of a command")
            << QStringList{"show", "--all", "a.bin", "a.ini"}
            << "torvane-cli show: Unknown option 'all'";
        QTest::newRow("too few arguments")
            << QStringList{"show", "a.bin"} << "torvane-cli show: too few arguments";
        QTest::newRow("too many arguments")
            << QStringList{"verify", "a.bin", "b.bin"} << "torvane-cli verify: too many arguments";
        QTest::newRow("an option without its value")
            << QStringList{"set", "a.bin", "a.ini", "x=1", "--out"}
            << "torvane-cli set: Missing value after '--out'";
        QTest::newRow("an option's value not asked for")
            << QStringList{"set", "--clamp=yes", "a.bin", "a.ini", "x=1"}
            << "Unexpected value after '--clamp'";
    }

    // A usage error leaves standard output empty, so a script reading it gets nothing instead of
    // half an answer.
    void wrongUsageIsStatusTwo()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        const CliResult result = runTool(arguments);
        COMPARE_STATUS(result, 2);
        QVERIFY2(result.errText().contains(message), qPrintable(result.errText()));
        QVERIFY(result.out.isEmpty());
    }

    // A script that asked for JSON gets its one document even when the usage is wrong.
    void wrongUsageWithJsonIsOneDocument()
    {
        // In JSON, the message appears in "messages" without the "torvane-cli show: " prefix that
        // the plain error line carries.
        const CliResult result = runTool({"show", "--json", "a.bin"});
        COMPARE_STATUS(result, 2);
        const QJsonObject json = result.json();
        QCOMPARE(json.value("command").toString(), QStringLiteral("show"));
        QCOMPARE(json.value("status").toInt(), 2);
        QCOMPARE(json.value("messages").toArray().first().toString(),
                 QStringLiteral("too few arguments"));
    }
};

QTEST_GUILESS_MAIN(CliUsageTest)
#include "tst_cli_usage.moc"
