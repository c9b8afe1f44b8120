// torvane-cli set: values taken as the window's editor takes them, saved as Save Program
// saves them, and refused with nothing written when anything is wrong.
#include "clifixture.h"
#include "clirun.h"

#include "image/crc16.h"
#include "params/valuetext.h"

#include <QDate>
#include <QJsonArray>
#include <QTest>

namespace {

using Patches = QList<QPair<int, QByteArray>>;        // image offset, bytes in hex
using Changes = QList<QPair<QByteArray, QByteArray>>; // text in the parameter file, new text

// Returns the hex of the four bytes of the float's bit pattern, in the host's memory order, for
// use as a patch.
QByteArray floatHex(float value)
{
    const quint32 bits = floatBits(value);
    return QByteArray(reinterpret_cast<const char *>(&bits), 4).toHex();
}

// Each patch replaces as many bytes as its hex gives, so the image length never changes. Example:
// {0x7C04, "a00f"} writes a0 0f at 0x7C04, which is 4000 (0x0FA0) stored low byte first. No
// patches gives the template image unchanged.
QByteArray patchedImage(const Patches &patches)
{
    QByteArray image = CliFixture::templateImage();
    for (const auto &patch : patches) {
        const QByteArray bytes = QByteArray::fromHex(patch.second);
        image.replace(patch.first, bytes.size(), bytes);
    }
    return image;
}

// Every text to replace must occur in the fixture's configuration, otherwise qFatal stops the
// test. A mistyped row therefore cannot pass silently with an unchanged expectation. Rows use
// texts such as "value=1\noptions", which include the next line, so that only the intended
// parameter matches.
QByteArray changedConfig(const Changes &changes)
{
    QByteArray text = CliFixture::configText();
    for (const auto &change : changes) {
        if (!text.contains(change.first))
            qFatal("the fixture has no %s", change.first.constData());
        text.replace(change.first, change.second);
    }
    return text;
}

// The name Save Program gives the image on 2024-03-05.
QString savedName(const QByteArray &image)
{
    // Depends only on the CRC-16 of the image bytes; the date part is the one every run passes
    // with --date.
    return QStringLiteral("motor_2024-03-05_cksum-") + formatCrc16(crc16(image));
}

} // namespace

// Runs torvane-cli set on the fixture's pair and compares the out folder with a template image and
// a parameter text patched in the same way. cleanup empties out after each slot.
class CliSetTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

    // Every run saves the fixture's pair into out under a fixed date, so the file names depend
    // only on the resulting image.
    CliResult set(const QStringList &arguments)
    {
        return runTool(
            QStringList{"set", "motor.bin", "motor.ini", "--out", "out", "--date", "2024-03-05"} +
                arguments,
            m_files.folder());
    }

    // Checks that out holds exactly the image and its parameter file as expected.
    void verifySaved(const CliResult &result, const QByteArray &image, const QByteArray &config)
    {
        const QString name = savedName(image);
        // out must hold exactly the two files of the pair, named from the image's CRC-16.
        QCOMPARE(filesIn(m_files.out()), QStringList({name + ".bin", name + ".ini"}));
        QCOMPARE(readFile(m_files.out() + '/' + name + ".bin"), image);
        QCOMPARE(readFile(m_files.out() + '/' + name + ".ini"), config);
        // stdout lists the image first, then the companion, each as a full path on its own line.
        QCOMPARE(result.outText(),
                 m_files.out() + '/' + name + ".bin\n" + m_files.out() + '/' + name + ".ini\n");
    }

    // Besides an empty out, the input pair on disk must still equal the fixture, so a refusal
    // never touches the source files.
    void verifyNothingWritten()
    {
        QCOMPARE(filesIn(m_files.out()), QStringList());
        QCOMPARE(readFile(m_files.program()), CliFixture::templateImage());
        QCOMPARE(readFile(m_files.config()), CliFixture::configText());
    }

private slots:
    void cleanup()
    {
        QDir out(m_files.out());
        QVERIFY(out.removeRecursively() && out.mkpath(out.path()));
    }

    // The first three rows name parameter #2 in three ways: by its name, by its variable and by
    // its number. All must yield the same bytes and the same companion text.
    void savesAsSaveProgramDoes_data()
    {
        QTest::addColumn<QStringList>("assignments");
        QTest::addColumn<Patches>("patches");
        QTest::addColumn<Changes>("changes");
        // 4000 is 0x0FA0, stored low byte first as a0 0f at 0x7C04. The companion's text changes
        // from 3000 to 4000.
        const Patches speed{{0x7C04, "a00f"}};
        const Changes speedText{{"value=3000", "value=4000"}};
        QTest::newRow("a parameter named by its name")
            << QStringList{"最高转速=4000"} << speed << speedText;
        // The hexadecimal input 0x0FA0 is saved in the companion in decimal, as value=4000.
        QTest::newRow("by its variable, in hexadecimal")
            << QStringList{"g_speedLimit=0x0FA0"} << speed << speedText;
        QTest::newRow("by its number") << QStringList{"#2=4000"} << speed << speedText;
        QTest::newRow("an option by its value")
            << QStringList{"g_runMode=2"} << Patches{{0x7C00, "02"}}
            << Changes{{"value=1\noptions", "value=2\noptions"}};
        // A label is turned into its option's value, so the result is the same as giving the value
        // 2.
        QTest::newRow("an option by its label")
            << QStringList{"运行模式=反转"} << Patches{{0x7C00, "02"}}
            << Changes{{"value=1\noptions", "value=2\noptions"}};
        // The companion stores "2.0004" itself, which shows it keeps the digits that read back as
        // this float.
        QTest::newRow("a float keeps the digits that read back")
            << QStringList{"g_overCurrent=2.0004"} << Patches{{0x7C08, floatHex(2.0004f)}}
            << Changes{{"value=12.5", "value=2.0004"}};
        // g_faultMask is displayed in hexadecimal, so 31 is saved as value=0x0000001f and as the
        // bytes 1f 00 00 00.
        QTest::newRow("a hexadecimal display is written in its form")
            << QStringList{"g_faultMask=31"} << Patches{{0x7C0C, "1f000000"}}
            << Changes{{"value=0x0000000f", "value=0x0000001f"}};
        // Setting the value that was loaded yields the template image and the template text byte
        // for byte.
        QTest::newRow("the loaded text again changes nothing")
            << QStringList{"最高转速=3000"} << Patches{} << Changes{};
        // Three parameters are named in three different ways in one run. Each patch and each text
        // change applies to its own parameter.
        QTest::newRow("several at once")
            << QStringList{"#1=0", "g_speedLimit=100", "过流阈值=1.5"}
            << Patches{{0x7C00, "00"}, {0x7C04, "6400"}, {0x7C08, floatHex(1.5f)}}
            << Changes{{"value=1\noptions", "value=0\noptions"},
                       {"value=3000", "value=100"},
                       {"value=12.5", "value=1.5"}};
    }

    void savesAsSaveProgramDoes()
    {
        QFETCH(QStringList, assignments);
        QFETCH(Patches, patches);
        QFETCH(Changes, changes);
        const CliResult result = set(assignments);
        COMPARE_STATUS(result, 0);
        // A clean save writes nothing to stderr.
        QVERIFY(result.err.isEmpty());
        verifySaved(result, patchedImage(patches), changedConfig(changes));
    }

    // The assignments are given as #2 then #1, but changes lists them by parameter number.
    // oldLabel and newLabel appear only for the parameter with options. program and config stay as
    // they were given, while image and companion are absolute paths.
    void jsonNamesTheFilesAndTheChanges()
    {
        const CliResult result = set({"--json", "最高转速=4000", "g_runMode=0"});
        COMPARE_STATUS(result, 0);
        const QByteArray image = patchedImage({{0x7C00, "00"}, {0x7C04, "a00f"}});
        const QString path = m_files.out() + '/' + savedName(image);
        QCOMPARE(result.json(),
                 QJsonObject({{"command", "set"},
                              {"status", 0},
                              {"messages", QJsonArray()},
                              {"program", "motor.bin"},
                              {"config", "motor.ini"},
                              {"date", "2024-03-05"},
                              {"crc16", formatCrc16(crc16(image))},
                              {"image", path + ".bin"},
                              {"companion", path + ".ini"},
                              {"preflight", QJsonArray()},
                              {"changes", QJsonArray({QJsonObject{{"number", 1},
                                                                  {"name", "运行模式"},
                                                                  {"variable", "g_runMode"},
                                                                  {"old", "1"},
                                                                  {"oldLabel", "正转"},
                                                                  {"new", "0"},
                                                                  {"newLabel", "停止"}},
                                                      QJsonObject{{"number", 2},
                                                                  {"name", "最高转速"},
                                                                  {"variable", "g_speedLimit"},
                                                                  {"old", "3000"},
                                                                  {"new", "4000"}}})}}));
    }

    // The pair's own values that a save would write unconfirmed, typed or not, as the
    // window's question before a save lists them.
    void unconfirmedValuesAreRefusedClampedOrForced_data()
    {
        // Each row changes the pair's own parameter file and gives the options, the expected
        // status, the message, and the text the companion must hold afterwards. An empty saved
        // text means nothing may be written.
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("saved"); // the text saved for the listed value
        const Changes outOfRange{{"value=3000", "value=7000"}};
        const Changes notANumber{{"value=0x0000000f", "value=abc"}};
        // The run sets only #3, yet the untouched 7000 already in the file is refused, because a
        // save would write it unconfirmed.
        QTest::newRow("an untouched value outside its range is refused")
            << outOfRange << QStringList() << 2
            << "#2 最高转速 (g_speedLimit): the value 7000 lies outside its range 100~6000 "
               "(--clamp brings it to the bound, --force writes it as it is)"
            << QByteArray();
        // --clamp brings 7000 down to the bound 6000, reports it, and saves with status 0.
        QTest::newRow("--clamp brings it to its bound")
            << outOfRange << QStringList{"--clamp"} << 0
            << "value \"7000\" of #2 最高转速 (g_speedLimit) clamped to 6000 (range 100~6000)"
            << QByteArray("value=6000");
        QTest::newRow("--force writes it as it is")
            << outOfRange << QStringList{"--force"} << 0
            << "#2 最高转速 (g_speedLimit): the value 7000 lies outside its range 100~6000; "
               "written as it is"
            << QByteArray("value=7000");
        // "abc" loads as 0. That value cannot be clamped to a range, so without --clamp or --force
        // the save is refused.
        QTest::newRow("a value loading changed is refused")
            << notANumber << QStringList() << 2
            << "#4 故障屏蔽 (g_faultMask): the value \"abc\" is no number and loads as "
               "0x00000000 (--force writes it as it is)"
            << QByteArray();
        // The companion then holds the value as loaded, 0x00000000, not the original "abc".
        QTest::newRow("--clamp writes a value loading changed as it is")
            << notANumber << QStringList{"--clamp"} << 0
            << "#4 故障屏蔽 (g_faultMask): the value \"abc\" is no number and loads as "
               "0x00000000; written as it is"
            << QByteArray("value=0x00000000");
    }

    void unconfirmedValuesAreRefusedClampedOrForced()
    {
        QFETCH(Changes, changes);
        QFETCH(QStringList, options);
        QFETCH(int, status);
        QFETCH(QString, message);
        QFETCH(QByteArray, saved);
        m_files.write("own.ini", changedConfig(changes));
        // "#3=1.5" gives the run something to set, so the listed problem concerns only the
        // untouched parameter.
        const QStringList arguments = QStringList{"set", "motor.bin", "own.ini",    "--out",
                                                  "out", "--date",    "2024-03-05", "#3=1.5"} +
                                      options;
        const CliResult result = runTool(arguments, m_files.folder());
        COMPARE_STATUS(result, status);
        QCOMPARE(result.errText(), "torvane-cli set: " + message + '\n');
        const QStringList files = filesIn(m_files.out());
        if (saved.isEmpty()) {
            QCOMPARE(files, QStringList());
        } else {
            QCOMPARE(files.size(), 2);
            // The companion is files.at(1), because ".ini" sorts after ".bin"; it must contain the
            // listed value's saved text on a line of its own.
            QVERIFY(readFile(m_files.out() + '/' + files.at(1)).contains(saved + '\n'));
        }

        // Calls cleanup directly, because QTest calls it only after the slot. Without this, the
        // JSON run would meet the files the first run saved.
        cleanup();
        const CliResult json = runTool(arguments + QStringList{"--json"}, m_files.folder());
        COMPARE_STATUS(json, status);
        const QJsonArray listed = json.json().value("preflight").toArray();
        // preflight lists exactly the one untouched value. Its number, kind, value and message
        // depend on which parameter the row changed. The value shown is the one as loaded, and the
        // message leaves out the hint about the options.
        QCOMPARE(listed.size(), 1);
        const QJsonObject item = listed.first().toObject();
        QCOMPARE(item.value("number").toInt(), changes.first().first == "value=3000" ? 2 : 4);
        QCOMPARE(item.value("kind").toString(), changes.first().first == "value=3000"
                                                    ? QStringLiteral("out-of-range")
                                                    : QStringLiteral("value-changed-by-loading"));
        QCOMPARE(item.value("value").toString(), changes.first().first == "value=3000"
                                                     ? QStringLiteral("7000")
                                                     : QStringLiteral("0x00000000"));
        QCOMPARE(item.value("message").toString(),
                 changes.first().first == "value=3000"
                     ? QStringLiteral("the value 7000 lies outside its range 100~6000")
                     : QStringLiteral("the value \"abc\" is no number and loads as 0x00000000"));
        QVERIFY(item.contains("name") && item.contains("variable"));
    }

    // Runs from inside out with "../" paths and no --out or --date, so the pair is saved into the
    // current folder under today's date.
    void savesIntoTheCurrentFolderWithTodaysDate()
    {
        const QString before = QDate::currentDate().toString(Qt::ISODate);
        const CliResult result =
            runTool({"set", "../motor.bin", "../motor.ini", "#2=4000"}, m_files.out());
        // The date is read both before and after the run. If the run crosses midnight, either date
        // is accepted.
        const QString after = QDate::currentDate().toString(Qt::ISODate);
        COMPARE_STATUS(result, 0);
        const QString crc = formatCrc16(crc16(patchedImage({{0x7C04, "a00f"}})));
        const QStringList files = filesIn(m_files.out());
        QVERIFY2(files == QStringList({"motor_" + before + "_cksum-" + crc + ".bin",
                                       "motor_" + before + "_cksum-" + crc + ".ini"}) ||
                     files == QStringList({"motor_" + after + "_cksum-" + crc + ".bin",
                                           "motor_" + after + "_cksum-" + crc + ".ini"}),
                 qPrintable(files.join(' ')));
    }

    // Hex texts are little-endian bytes. "7017" is 6000 (0x1770) and "6400" is 100 (0x64). 70000
    // lies even beyond the type's 0 to 65535, yet --clamp still brings it to 6000.
    void clampBringsANumberToTheBoundItCrosses_data()
    {
        QTest::addColumn<QString>("assignment");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("above the range")
            << "最高转速=9000" << QByteArray("7017") << QByteArray("6000")
            << "value \"9000\" of #2 最高转速 (g_speedLimit) clamped to 6000 (range 100~6000)";
        QTest::newRow("below it, in hexadecimal")
            << "g_speedLimit=0x10" << QByteArray("6400") << QByteArray("100")
            << "value \"0x10\" of #2 最高转速 (g_speedLimit) clamped to 100 (range 100~6000)";
        QTest::newRow("beyond what the type holds")
            << "#2=70000" << QByteArray("7017") << QByteArray("6000")
            << "value \"70000\" of #2 最高转速 (g_speedLimit) clamped to 6000 (range 100~6000)";
    }

    void clampBringsANumberToTheBoundItCrosses()
    {
        QFETCH(QString, assignment);
        QFETCH(QByteArray, bytes);
        QFETCH(QByteArray, text);
        QFETCH(QString, message);
        const CliResult result = set({"--clamp", assignment});
        COMPARE_STATUS(result, 0);
        // The clamp report goes to stderr even though the run succeeds.
        QCOMPARE(result.errText(), "torvane-cli set: " + message + '\n');
        verifySaved(result, patchedImage({{0x7C04, bytes}}),
                    changedConfig({{"value=3000", "value=" + text}}));
    }

    // Each row gives extra arguments, the expected status and the messages without their prefix.
    // Status 2 is for wrong usage, and 3 is for a folder or file that cannot be used.
    void refusalsWriteNothing_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("an unknown parameter")
            << QStringList{"g_speed=1"} << 2 << QStringList{"unknown parameter \"g_speed\""};
        // The fixture has six parameters, so #7 is past the end.
        QTest::newRow("a number beyond the parameters")
            << QStringList{"#7=1"} << 2
            << QStringList{"no parameter #7: the numbers go from 1 to 6"};
        QTest::newRow("a value above its range")
            << QStringList{"最高转速=9000"} << 2
            << QStringList{"#2 最高转速 (g_speedLimit): the value 9000 lies outside its range "
                           "100~6000 (--clamp brings it to the bound, --force writes it as it "
                           "is)"};
        QTest::newRow("a value that is no number")
            << QStringList{"g_speedLimit=4k"} << 2
            << QStringList{"value \"4k\" of #2 最高转速 (g_speedLimit) is not a number from 0 to "
                           "65535, decimal or 0x hexadecimal"};
        QTest::newRow("a float with a decimal comma")
            << QStringList{"g_overCurrent=1,5"} << 2
            << QStringList{"value \"1,5\" of #3 过流阈值 (g_overCurrent) is not a decimal number "
                           "that fits a float"};
        // 0x100000000 is 2^32, one above the largest value a 4-byte unsigned type holds.
        QTest::newRow("a number wider than its type")
            << QStringList{"g_faultMask=0x100000000"} << 2
            << QStringList{"value \"0x100000000\" of #4 故障屏蔽 (g_faultMask) is not a number "
                           "from 0 to 4294967295, decimal or 0x hexadecimal"};
        QTest::newRow("a value that is none of the options")
            << QStringList{"g_runMode=3"} << 2
            << QStringList{"value \"3\" of #1 运行模式 (g_runMode) is not one of its options: "
                           "0 (停止), 1 (正转), 2 (反转)"};
        QTest::newRow("a label that is none of the options")
            << QStringList{"g_runMode=倒转"} << 2
            << QStringList{"value \"倒转\" of #1 运行模式 (g_runMode) is not one of its options: "
                           "0 (停止), 1 (正转), 2 (反转)"};
        // g_hidden appears on no tab, and a save writes only parameters shown on a tab, so setting
        // it is refused.
        QTest::newRow("a parameter that no tab shows")
            << QStringList{"g_hidden=1"} << 2
            << QStringList{
                   "#5 隐藏 (g_hidden) cannot be set: no tab shows it, so a save never writes it"};
        QTest::newRow("a type Torvane does not edit")
            << QStringList{"微调=1"} << 2
            << QStringList{"#6 微调 (g_trim) cannot be set: its type \"int16_t\" is not one "
                           "Torvane edits"};
        // Two different names that refer to #2 count as one parameter set twice.
        QTest::newRow("one parameter twice")
            << QStringList{"g_speedLimit=200", "#2=300"} << 2
            << QStringList{"#2 最高转速 (g_speedLimit) is set more than once"};
        QTest::newRow("no name") << QStringList{"=5"} << 2
                                 << QStringList{"\"=5\" is no NAME=VALUE"};
        // Every bad assignment gets its own line, in argument order. The valid g_speedLimit=4000
        // is still not saved.
        QTest::newRow("every wrong value is named, and a good one saves nothing")
            << QStringList{"g_speedLimit=4000", "g_runMode=7", "nothing=1"} << 2
            << QStringList{"value \"7\" of #1 运行模式 (g_runMode) is not one of its options: "
                           "0 (停止), 1 (正转), 2 (反转)",
                           "unknown parameter \"nothing\""};
        QTest::newRow("nothing to set")
            << QStringList{} << 2 << QStringList{"nothing to set: give NAME=VALUE or --from"};
        // A day past the end of its month is rejected even though the text has the right form.
        QTest::newRow("a date that does not exist")
            << QStringList{"--date", "2024-02-30", "#2=200"} << 2
            << QStringList{"--date 2024-02-30 is no date of the form yyyy-MM-dd"};
        // A path below a regular file is reported as a missing folder, with status 3.
        QTest::newRow("an out folder beneath a regular file")
            << QStringList{"--out", "motor.ini/out", "#2=200"} << 3
            << QStringList{"cannot write into motor.ini/out: no such folder"};
        QTest::newRow("an out folder that is a file")
            << QStringList{"--out", "motor.ini", "#2=200"} << 3
            << QStringList{"cannot write into motor.ini: not a folder"};
        QTest::newRow("a --from file that is not there")
            << QStringList{"--from", "none.ini"} << 3
            << QStringList{"cannot read none.ini: No such file"};
    }

    void refusalsWriteNothing()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QStringList, messages);
        const CliResult result = set(arguments);
        COMPARE_STATUS(result, status);
        QStringList expected;
        for (const QString &message : messages)
            expected << "torvane-cli set: " + message;
        // Each message becomes its own prefixed stderr line, in order, and the last line ends with
        // a newline.
        QCOMPARE(result.errText(), expected.join('\n') + '\n');
        QVERIFY(result.out.isEmpty());
        verifyNothingWritten();

        // The same arguments with --json must give the same status, the same messages without the
        // prefix, and no image key. The pair on disk must still be unchanged afterwards.
        const CliResult json = set(arguments + QStringList{"--json"});
        COMPARE_STATUS(json, status);
        QCOMPARE(json.json().value("messages").toArray(), QJsonArray::fromStringList(messages));
        QVERIFY(!json.json().contains("image"));
        verifyNothingWritten();
    }

    void aPairThatDoesNotLoadWritesNothing_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("message");
        QTest::newRow("a program file that is not there") << "none.bin"
                                                          << "motor.ini"
                                                          << "cannot read none.bin: No such file";
        QTest::newRow("a parameter file that is a folder") << "motor.bin"
                                                           << "out"
                                                           << "cannot read out: Not a regular file";
        // #1 sits at 0x08007c00, which is 0x7C00 into the image from its 0x08000000 base, far past
        // the 16 bytes of short.bin. The message is prefixed with the parameter file's name.
        QTest::newRow("an image too short for the parameters")
            << "short.bin"
            << "motor.ini"
            << "motor.ini: #1 运行模式 (g_runMode) lies at 0x08007c00, beyond the end of "
               "short.bin (16 bytes)";
    }

    void aPairThatDoesNotLoadWritesNothing()
    {
        QFETCH(QString, program);
        QFETCH(QString, config);
        QFETCH(QString, message);
        // Written in every row, though only the last row uses it.
        m_files.write("short.bin", QByteArray(16, '\xff'));
        // No --date is given; nothing is saved, so the date never matters.
        const CliResult result =
            runTool({"set", program, config, "#2=200", "--out", "out"}, m_files.folder());
        COMPARE_STATUS(result, 3);
        QCOMPARE(result.errText(), "torvane-cli set: " + message + '\n');
        verifyNothingWritten();
    }

    void ambiguousNamesAreRefused()
    {
        // 转速 is the name of both #1 and #2, and "speed" is #1's variable as well as #3's name.
        // Names and variables are therefore matched together, and both ambiguities are reported.
        m_files.write("twins.ini", "[common]\nparams_count=3\ntabs=A\ntab1param=1,2,3\n"
                                   "[param1]\nvar=speed 0\nname=转速\ntype=uint8_t\nsizeof=1\n"
                                   "[param2]\nvar=g_b 1\nname=转速\ntype=uint8_t\nsizeof=1\n"
                                   "[param3]\nvar=g_c 2\nname=speed\ntype=uint8_t\nsizeof=1\n");
        // Four zero bytes cover the offsets 0 to 2 that the three parameters use.
        m_files.write("twins.bin", QByteArray(4, '\0'));
        const CliResult result =
            runTool({"set", "twins.bin", "twins.ini", "转速=1", "speed=2", "--out", "out"},
                    m_files.folder());
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(),
                 QStringLiteral("torvane-cli set: \"转速\" is ambiguous: it names #1 转速 (speed), "
                                "#2 转速 (g_b); use #NUMBER\n"
                                "torvane-cli set: \"speed\" is ambiguous: it names #1 转速 "
                                "(speed), #3 speed (g_c); use #NUMBER\n"));
        QCOMPARE(filesIn(m_files.out()), QStringList());
    }

    // A label that several options have names no one value: the run is wrong usage.
    void ambiguousLabelsAreRefused()
    {
        // The label 关 belongs to two options, 0 and 2, so it picks out no single value.
        m_files.write("twins.ini", "[common]\nparams_count=1\ntabs=A\ntab1param=1\n"
                                   "[param1]\nvar=g_fan 0\nname=风扇\ntype=uint8_t\nsizeof=1\n"
                                   "value=0\noptions=0|关,1|开,2|关\n");
        m_files.write("twins.bin", QByteArray(4, '\0'));
        const CliResult result =
            runTool({"set", "twins.bin", "twins.ini", "风扇=关", "--out", "out"}, m_files.folder());
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(),
                 QStringLiteral("torvane-cli set: value \"关\" of #1 风扇 (g_fan) is ambiguous: "
                                "the options 0, 2 have that label; give the value\n"));
        QCOMPARE(filesIn(m_files.out()), QStringList());
        // Its value names it.
        COMPARE_STATUS(
            runTool({"set", "twins.bin", "twins.ini", "风扇=2", "--out", "out"}, m_files.folder()),
            0);
    }

    // --from matches by number and takes each value as if typed; a value it already has
    // passes even on a parameter that cannot be set, and a typed value has the last word.
    void fromTakesEveryValueOfAnotherFile()
    {
        // other.ini gives #2 as 0x0fa0 (4000), #3 as 1.5 and #1 as 2, and renames #2. Matching is
        // by number, so the new name does not matter.
        QByteArray other = CliFixture::configText();
        other.replace("value=3000", "value=0x0fa0");
        other.replace("value=12.5", "value=1.5");
        other.replace("value=1\noptions", "value=2\noptions");
        other.replace("name=最高转速", "name=另一个名字");
        m_files.write("other.ini", other);
        // The typed g_runMode=0 replaces the 2 taken from other.ini.
        const CliResult result = set({"--from", "other.ini", "g_runMode=0"});
        COMPARE_STATUS(result, 0);
        QVERIFY(result.err.isEmpty());
        // The companion takes 4000 in decimal, the parameter's own display form, not the 0x0fa0
        // written in other.ini.
        verifySaved(result,
                    patchedImage({{0x7C00, "00"}, {0x7C04, "a00f"}, {0x7C08, floatHex(1.5f)}}),
                    changedConfig({{"value=1\noptions", "value=0\noptions"},
                                   {"value=3000", "value=4000"},
                                   {"value=12.5", "value=1.5"}}));
    }

    void fromRefusesWhatItCannotTake_data()
    {
        QTest::addColumn<Changes>("changes");
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<QString>("message");
        // At #3, other.ini names a different variable, so its values cannot be taken.
        QTest::newRow("another variable at a number")
            << Changes{{"var=g_overCurrent", "var=g_overVoltage"}} << QByteArray()
            << "--from other.ini: #3 is g_overVoltage there but g_overCurrent here";
        // A seventh parameter is appended after raising params_count. This pair has only six
        // parameters, so #7 has nowhere to go.
        QTest::newRow("a parameter this pair does not have")
            << Changes{{"params_count=6", "params_count=7"}}
            << QByteArray("[param7]\nvar=g_new 0x08007C18\nname=新\ntype=uint8_t\nsizeof=1\n"
                          "value=1\n")
            << "--from other.ini: #7 新 (g_new) has no parameter of its number here (6 "
               "parameters)";
        // other.ini gives the hidden parameter a value other than the one it already has, which
        // --from cannot set.
        QTest::newRow("another value for a parameter that no tab shows")
            << Changes{{"value=7", "value=8"}} << QByteArray()
            << "#5 隐藏 (g_hidden) cannot be set: no tab shows it, so a save never writes it";
        QTest::newRow("a value outside its range")
            << Changes{{"value=3000", "value=7000"}} << QByteArray()
            << "#2 最高转速 (g_speedLimit): the value 7000 lies outside its range 100~6000 "
               "(--clamp brings it to the bound, --force writes it as it is)";
        // -1 is outside what a 4-byte unsigned type holds.
        QTest::newRow("a value its type cannot hold")
            << Changes{{"value=0x0000000f", "value=-1"}} << QByteArray()
            << "value \"-1\" of #4 故障屏蔽 (g_faultMask) is not a number from 0 to 4294967295, "
               "decimal or 0x hexadecimal";
    }

    void fromRefusesWhatItCannotTake()
    {
        QFETCH(Changes, changes);
        QFETCH(QByteArray, extra);
        QFETCH(QString, message);
        m_files.write("other.ini", changedConfig(changes) + extra);
        const CliResult result = set({"--from", "other.ini"});
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(), "torvane-cli set: " + message + '\n');
        verifyNothingWritten();
    }

    // A pair is written whole or not at all: a companion's name that cannot take the file
    // stops the save before the image is written.
    void aCompanionThatCannotBeWrittenWritesNothing()
    {
        const QString name = savedName(patchedImage({{0x7C04, "a00f"}}));
        // A directory at the companion's name makes that file impossible to write.
        QVERIFY(QDir(m_files.out()).mkdir(name + ".ini"));
        const CliResult result = set({"#2=4000"});
        COMPARE_STATUS(result, 3);
        // out still holds only that directory, so no image was written before the companion
        // failed.
        QCOMPARE(filesIn(m_files.out()), QStringList{name + ".ini"});
        QVERIFY(result.out.isEmpty());
        QCOMPARE(result.errText(), "torvane-cli set: cannot write " + m_files.out() + '/' + name +
                                       ".ini: Not a regular file\n");
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(CliSetTest)
#include "tst_cli_set.moc"
