// torvane-cli flash: the image handed to the programmer as Auto Program hands it.
#include "clifixture.h"
#include "clirun.h"

#include "standinprogrammer.h"

#include <QJsonArray>
#include <QTest>

class CliFlashTest : public QObject
{
    Q_OBJECT

    // Points the desktop's folders into a temporary home for this process and the tool's.
    StandinProgrammer m_standin;
    // The fixture's folder holds every file the tests flash. These are the image under "fw 1", the
    // image whose saved name carries a wrong checksum, and the bare pair. initTestCase writes them
    // once and every slot shares them.
    CliFixture m_files;

    QString url(const QString &chip) const
    {
        return "zentaburn://cmd=writetoflash$chip=" + chip + "$url=" + m_files.folder() +
               "/fw 1/motor 1.bin";
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_standin.isValid());
        // The folder name and the file name both contain a space, so the URL checks show that the
        // path reaches the programmer without any quoting.
        QVERIFY(QDir(m_files.folder()).mkdir("fw 1"));
        m_files.write("fw 1/motor 1.bin", CliFixture::templateImage());
        // A saved name whose checksum the bytes do not have (theirs is acf1).
        m_files.write("fw_2024-01-05_cksum-0000.bin", CliFixture::templateImage());
        // bare.ini declares no parameters and no chip_series. Flashing bare.bin without --chip
        // must therefore be refused, because there is nowhere to take the chip from.
        m_files.write("bare.bin", CliFixture::templateImage());
        m_files.write("bare.ini", "[common]\nparams_count=0\n");
    }

    // The path goes into the URL as it stands, made absolute: the programmer runs apart.
    void printUrlGivesTheCommandUrl()
    {
        const CliResult result = runTool(
            {"flash", "fw 1/motor 1.bin", "--chip", "MC-DEMO", "--print-url"}, m_files.folder());
        // With --print-url the tool only prints: stdout holds the URL and one newline, stderr
        // stays empty, and nothing is launched.
        COMPARE_STATUS(result, 0);
        QCOMPARE(result.outText(), url("MC-DEMO") + '\n');
        QVERIFY(result.err.isEmpty());

        // Here --json comes before the positional arguments, which checks that option order does
        // not change the result.
        const CliResult json =
            runTool({"flash", "--json", "fw 1/motor 1.bin", "--chip", "MC-DEMO", "--print-url"},
                    m_files.folder());
        COMPARE_STATUS(json, 0);
        // The JSON reports the file as an absolute path. chipFrom is "option" because --chip
        // supplied the chip. nameChecksum is null because "motor 1.bin" has no cksum part in its
        // name. programmer is null because only printing happened.
        QCOMPARE(json.json(), QJsonObject({{"command", "flash"},
                                           {"status", 0},
                                           {"messages", QJsonArray()},
                                           {"file", m_files.folder() + "/fw 1/motor 1.bin"},
                                           {"chipFrom", "option"},
                                           {"chip", "MC-DEMO"},
                                           {"crc16", "acf1"},
                                           {"nameChecksum", QJsonValue()},
                                           {"url", url("MC-DEMO")},
                                           {"result", "printed"},
                                           {"programmer", QJsonValue()}}));
    }

    // Runs before the stand-in is installed: no handler of zentaburn: URLs at all.
    void noProgrammerIsAFailedHandOff()
    {
        const CliResult result =
            runTool({"flash", "--json", "fw 1/motor 1.bin", "--chip", "X1"}, m_files.folder());
        // Status 1 marks a hand-off that failed. Wrong usage gives 2, and an image that cannot be
        // read gives 3.
        COMPARE_STATUS(result, 1);
        QCOMPARE(result.json().value("result").toString(), QStringLiteral("not-installed"));
        QVERIFY(result.json().value("programmer").isNull());
        QCOMPARE(result.errText(), QStringLiteral("torvane-cli flash: no flash programmer is "
                                                  "installed: nothing handles zentaburn: URLs\n"));
    }

    void theProgrammerGetsTheUrlAsItsOnlyArgument()
    {
        QVERIFY(m_standin.install());
        m_standin.clearRecord();
        const CliResult result =
            runTool({"flash", "fw 1/motor 1.bin", "--chip", "X1"}, m_files.folder());
        COMPARE_STATUS(result, 0);
        // stdout names the desktop entry that was started and the URL it was given.
        QCOMPARE(result.outText(),
                 "started " + m_standin.desktopEntry() + " with " + url("X1") + '\n');
        // The programmer runs detached; wait for it to write down its arguments.
        QTRY_VERIFY_WITH_TIMEOUT(m_standin.recordedArguments().has_value(), 60000);
        // The programmer receives exactly one argument, the whole URL, so the spaces in the path
        // did not split it.
        QCOMPARE(*m_standin.recordedArguments(), QStringList{url("X1")});
    }

    // Each row gives the arguments after "flash", the expected exit status, and the stderr text
    // without the "torvane-cli flash: " prefix. Status 2 means wrong usage, 1 means a checksum in
    // the name the bytes do not have, and 3 means an image that cannot be read.
    void refusals_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        // A "$" inside the chip would start a new URL field, here a second cmd. So any "$" or
        // control character in the chip is refused, with or without --print-url.
        QTest::newRow("a chip series holding a dollar sign")
            << QStringList{"motor.bin", "--chip", "MC$cmd=erase"} << 2
            << "the chip series \"MC$cmd=erase\" holds \"$\" or a control character, which "
               "would change the command URL's fields";
        QTest::newRow("a chip series holding a line break")
            << QStringList{"motor.bin", "--chip", "MC\nX", "--print-url"} << 2
            << "the chip series \"MC\nX\" holds \"$\" or a control character, which would "
               "change the command URL's fields";
        // This file does not exist, yet the status is 2, not 3. That shows the path is checked for
        // "$" before the image is read. The message uses the absolute path, hence m_files.path().
        QTest::newRow("a path that would add a chip and a url field")
            << QStringList{"a$chip=EVIL$url=x/fw.bin", "--chip", "MC-DEMO", "--print-url"} << 2
            << "the path \"" + m_files.path("a$chip=EVIL$url=x/fw.bin") +
                   "\" holds \"$\" or a control character, which would change the command "
                   "URL's fields: rename the file or its folder";
        // Without --chip, the tool looks for the .ini with the image's base name in the image's
        // folder. "fw 1/motor 1.ini" is not there, so --chip is required and the message names the
        // file it looked for.
        QTest::newRow("no chip series, and no parameter file beside the image")
            << QStringList{"fw 1/motor 1.bin"} << 2
            << "--chip is needed: the chip series to flash, which " + m_files.folder() +
                   "/fw 1/motor 1.ini would name beside the image";
        // Here the parameter file beside the image exists but has no chip_series key. Its path
        // appears in the message.
        QTest::newRow("no chip series in the parameter file beside it")
            << QStringList{"bare.bin"} << 2
            << m_files.path("bare.ini") + " names no chip series (chip_series): give --chip";
        QTest::newRow("an empty chip series")
            << QStringList{"motor.bin", "--chip", ""} << 2 << "--chip names no chip series";
        // The name claims checksum 0000, but the bytes hash to acf1. The hand-off is refused with
        // status 1, the same status as a failed launch.
        QTest::newRow("a checksum in the name that the bytes do not have")
            << QStringList{"fw_2024-01-05_cksum-0000.bin", "--chip", "MC"} << 1
            << m_files.path("fw_2024-01-05_cksum-0000.bin") +
                   ": CRC-16 acf1, but the name says 0000; nothing was handed over "
                   "(--no-verify hands it over all the same)";
        // Reading the image fails with status 3 even under --print-url, so a URL is never printed
        // for a missing file.
        QTest::newRow("an image that is not there")
            << QStringList{"none.bin", "--chip", "MC", "--print-url"} << 3
            << "cannot read " + m_files.path("none.bin") + ": No such file";
        // A directory given as the image is rejected as not a regular file.
        QTest::newRow("an image that is a folder")
            << QStringList{"fw 1", "--chip", "MC"} << 3
            << "cannot read " + m_files.path("fw 1") + ": Not a regular file";
    }

    // With the stand-in installed, so that a refusal shows as nothing started.
    void refusals()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, message);
        // Clearing the record first means the final check can only fail if this run started the
        // programmer.
        m_standin.clearRecord();
        const CliResult result = runTool(QStringList{"flash"} + arguments, m_files.folder());
        COMPARE_STATUS(result, status);
        QCOMPARE(result.errText(), "torvane-cli flash: " + message + '\n');
        // A refusal prints nothing to stdout, not even when --print-url was asked for.
        QVERIFY(result.out.isEmpty());
        QVERIFY(!m_standin.recordedArguments());
    }

    // The production line keeps an image and its parameter file together: without --chip,
    // the chip series comes from the one beside the image.
    void theChipSeriesComesFromTheImagesParameterFile()
    {
        // motor.bin is the fixture's default image, and its motor.ini sits beside it. No --chip is
        // given, so the chip must come from that file.
        const CliResult result =
            runTool({"flash", "--json", "motor.bin", "--print-url"}, m_files.folder());
        COMPARE_STATUS(result, 0);
        QCOMPARE(result.json().value("chip").toString(), QStringLiteral("MC-DEMO"));
        // When the chip comes from a file, chipFrom holds that file's path instead of "option".
        QCOMPARE(result.json().value("chipFrom").toString(), m_files.config());
        QCOMPARE(result.json().value("url").toString(),
                 "zentaburn://cmd=writetoflash$chip=MC-DEMO$url=" + m_files.program());
        // --chip wins over the file.
        const CliResult chosen =
            runTool({"flash", "motor.bin", "--chip", "X2", "--print-url"}, m_files.folder());
        // The second run gives both --chip and the file's chip_series, and the URL carries X2.
        QCOMPARE(chosen.outText(),
                 "zentaburn://cmd=writetoflash$chip=X2$url=" + m_files.program() + '\n');
    }

    void noVerifyHandsOverAMismatchedImage()
    {
        // Clears the record so the wait below sees only this run's launch.
        m_standin.clearRecord();
        const CliResult result =
            runTool({"flash", "fw_2024-01-05_cksum-0000.bin", "--chip", "X1", "--no-verify"},
                    m_files.folder());
        // With --no-verify the name-checksum mismatch produces no refusal and no message at all.
        COMPARE_STATUS(result, 0);
        QVERIFY(result.err.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(m_standin.recordedArguments().has_value(), 60000);
        // The URL carries the absolute path of the mismatched image, byte for byte as its name
        // stands.
        QCOMPARE(*m_standin.recordedArguments(),
                 QStringList{"zentaburn://cmd=writetoflash$chip=X1$url=" +
                             m_files.path("fw_2024-01-05_cksum-0000.bin")});
    }

    // Runs last: it damages the installed stand-in.
    // The desktop launches the programmer through GIO's helper, named here as one that
    // is not there: the start fails, and GIO's message says why.
    void aProgrammerThatCannotStartIsAFailedHandOff()
    {
        // Starts from the full system environment, so GIO_LAUNCH_DESKTOP is the only difference
        // from the other runs.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        const QString missing = m_files.folder() + "/no such helper";
        environment.insert("GIO_LAUNCH_DESKTOP", missing);
        const CliResult result = runTool({"flash", "--json", "fw 1/motor 1.bin", "--chip", "X1"},
                                         m_files.folder(), environment);
        // A launcher that cannot start is reported as result failed-to-start with status 1, and
        // the JSON still names the desktop entry it tried.
        COMPARE_STATUS(result, 1);
        QCOMPARE(result.json().value("result").toString(), QStringLiteral("failed-to-start"));
        QCOMPARE(result.json().value("programmer").toString(), m_standin.desktopEntry());
        // Only the start of the message is fixed; GIO supplies the rest. QVERIFY2 prints the whole
        // stderr if the prefix differs.
        QVERIFY2(result.errText().startsWith("torvane-cli flash: the flash programmer " +
                                             m_standin.desktopEntry() + " could not be started: "),
                 qPrintable(result.errText()));
        // GIO's part of the message must mention the missing helper's path.
        QVERIFY(result.errText().contains(missing));
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(CliFlashTest)
#include "tst_cli_flash.moc"
