// torvane-cli says what it cannot take: a file that describes no parameters, --json where
// it stands, a standard output that cannot be written, a name that is also a number, and
// counts as the unsigned numbers they are.
#include "clifixture.h"
#include "clirun.h"

#include <QJsonArray>
#include <QTest>

// The tests run torvane-cli as a separate process in m_files.folder() and check its exit status,
// its standard error and whether anything appeared in m_files.out(). The fixture is a member, so
// the files written once in initTestCase are there for every test that follows.
class CliStrictnessTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

private slots:
    void initTestCase()
    {
        m_files.write("empty.ini", QByteArray());
        QByteArray random;
        // The bytes come from a seeded linear congruential step, so the "random" file is the same
        // on every run and any failure can be reproduced.
        quint32 seed = 12345;
        for (int i = 0; i < 4096; ++i) {
            seed = seed * 1103515245u + 12345u;
            // Each byte is the top eight bits of the state with bit 0 set, so it always lies in
            // 0x01..0xFF.
            random.append(char((seed >> 24) | 0x01)); // no NUL pair: not UTF-16
        }
        m_files.write("random.ini", random);
        // This file has sections and values but no [common] section at all.
        m_files.write("nocommon.ini", "[settings]\ncolour=blue\n[param1]\nvalue=3\n");
        // This file has [common] and a params_count, but its other sections are [a] and [b], not
        // [paramN].
        m_files.write("noparam1.ini", "[common]\nparams_count=2\n[a]\n[b]\n");
    }

    // Each of the four bad files is tried in four places a parameter file is read, giving 16 rows.
    // The places are set's own parameter file, the source of set --from (with motor.ini as the
    // parameter file), show's file and diff's second file.
    void notAParameterFileIsRefusedWhereOneIsWorkedWith_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QStringList>("arguments");
        for (const char *file : {"empty.ini", "random.ini", "nocommon.ini", "noparam1.ini"}) {
            const QString name = QLatin1String(file);
            QTest::addRow("set on %s", file)
                << name << QStringList{"set", "motor.bin", name, "#1=1", "--out", "out"};
            QTest::addRow("set --from %s", file)
                << name
                << QStringList{"set", "motor.bin", "motor.ini", "--from", name, "--out", "out"};
            QTest::addRow("show %s", file) << name << QStringList{"show", "motor.bin", name};
            QTest::addRow("diff %s", file) << name << QStringList{"diff", "motor.ini", name};
        }
    }

    void notAParameterFileIsRefusedWhereOneIsWorkedWith()
    {
        QFETCH(QString, file);
        QFETCH(QStringList, arguments);
        // The error message names the subcommand and the file exactly as they were passed. Status
        // 2 together with an empty out folder shows the file is refused before anything is
        // written.
        const CliResult result = runTool(arguments, m_files.folder());
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(), "torvane-cli " + arguments.first() + ": " + file +
                                       ": not a parameter file: no [common] section with a "
                                       "params_count\n");
        QCOMPARE(filesIn(m_files.out()), QStringList());
    }

    // check does not stop with status 2 here. It reports the bad file as its only finding, with a
    // kind and a text of its own, and exits 1.
    void checkReportsItAsAFindingOfItsOwn()
    {
        const CliResult result =
            runTool({"check", "--json", "motor.bin", "empty.ini"}, m_files.folder());
        COMPARE_STATUS(result, 1);
        const QJsonArray findings = result.json().value("findings").toArray();
        QCOMPARE(findings.size(), 1);
        QCOMPARE(findings.first().toObject().value("kind").toString(),
                 QStringLiteral("not-a-parameter-file"));
        QCOMPARE(findings.first().toObject().value("text").toString(),
                 QStringLiteral("不是参数文件: 没有 [common] 或 params_count"));
    }

    // This is the other side of the refusal: the template motor.ini must raise no finding of that
    // kind from check, and show must accept it with status 0.
    void theTemplateIsAParameterFile()
    {
        const CliResult result =
            runTool({"check", "--json", "motor.bin", "motor.ini"}, m_files.folder());
        // Only the kinds are checked here, not check's status, so other findings about the
        // template do not matter to this test.
        for (const QJsonValue &finding : result.json().value("findings").toArray())
            QVERIFY(finding.toObject().value("kind") != QStringLiteral("not-a-parameter-file"));
        COMPARE_STATUS(runTool({"show", "motor.bin", "motor.ini"}, m_files.folder()), 0);
    }

    // --json before the command, or after a wrong option, still answers in JSON.
    void jsonIsHonouredWhereverItStands_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::newRow("before the command")
            << QStringList{"--json", "show", "motor.bin", "motor.ini"} << 0;
        QTest::newRow("at the end") << QStringList{"show", "motor.bin", "motor.ini", "--json"} << 0;
        QTest::newRow("before the command, with wrong usage")
            << QStringList{"--json", "check", "motor.bin"} << 2;
        QTest::newRow("after an unknown option")
            << QStringList{"check", "--bogus", "--json", "motor.bin", "motor.ini"} << 2;
        QTest::newRow("before an unknown command") << QStringList{"--json", "frobnicate"} << 2;
    }

    // Whatever status a row expects, standard output must parse to a non-empty JSON object whose
    // "status" equals the exit status. If it does not, the raw output is printed with the failure.
    void jsonIsHonouredWhereverItStands()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        const CliResult result = runTool(arguments, m_files.folder());
        COMPARE_STATUS(result, status);
        QVERIFY2(!result.json().isEmpty(), result.out.constData());
        QCOMPARE(result.json().value("status").toInt(), status);
    }

    // Writes to /dev/full always fail with "No space left on device". This shows the tool checks
    // its writes to standard output and ends with status 3, the status for a file it cannot read
    // or write.
    void aFailedWriteToStandardOutputIsAFileError()
    {
        if (!QFileInfo::exists("/dev/full"))
            QSKIP("no /dev/full here");
        // The test uses a QProcess of its own so that its standard output can be sent to
        // /dev/full.
        QProcess process;
        process.setWorkingDirectory(m_files.folder());
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(cliProgram(), {"show", "motor.bin", "motor.ini"});
        QVERIFY(process.waitForFinished(60000));
        QCOMPARE(process.exitCode(), 3);
        QCOMPARE(QString::fromUtf8(process.readAllStandardError()),
                 QStringLiteral("torvane-cli: cannot write to standard output: No space left on "
                                "device\n"));
    }

    // A parameter named "#2" and parameter number 2: the word names both.
    void aNameThatIsAlsoANumberIsAmbiguous()
    {
        // Parameter 1 (g_runMode) is renamed "#2", so "#2" is both its name and the number of
        // parameter 2. The message lists the parameter with that number first and the one with
        // that name second, and set must refuse with status 2 and write nothing.
        QByteArray config = CliFixture::configText();
        config.replace("name=运行模式", "name=#2");
        m_files.write("hash.ini", config);
        const CliResult result =
            runTool({"set", "motor.bin", "hash.ini", "#2=1", "--out", "out"}, m_files.folder());
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(), QStringLiteral("torvane-cli set: \"#2\" is ambiguous: it names "
                                                  "#2 最高转速 (g_speedLimit), #1 #2 (g_runMode); "
                                                  "use #NUMBER\n"));
        QCOMPARE(filesIn(m_files.out()), QStringList());
    }

    void aCountIsPrintedUnsigned()
    {
        QByteArray config = CliFixture::configText();
        // 4294967295 is the largest quint32. If it were printed as a signed 32-bit number it would
        // show as -1, so the test looks for the digits exactly as written, together with status 3.
        config.replace("params_count=6", "params_count=4294967295");
        m_files.write("count.ini", config);
        const CliResult result = runTool({"show", "motor.bin", "count.ini"}, m_files.folder());
        COMPARE_STATUS(result, 3);
        QVERIFY2(result.errText().contains("params_count=4294967295 "), result.err.constData());
    }
};

// QTEST_GUILESS_MAIN gives a QCoreApplication, which is enough here because the tests only start
// processes.
QTEST_GUILESS_MAIN(CliStrictnessTest)
#include "tst_cli_strictness.moc"
