// torvane-cli diff: two parameter files, or two images through one parameter file.
#include "clifixture.h"
#include "clirun.h"

#include "image/crc16.h"

#include <QJsonArray>
#include <QTest>

using Changes = QList<QPair<QByteArray, QByteArray>>;

// As in the check tests, one CliFixture serves every slot, and each diff compares against its
// motor.ini and motor.bin.
class CliDiffTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

    // Replaces every occurrence of each first text by its second, in list order, then appends
    // extra; keys such as value=1\noptions take in the next line so they hit only the parameter
    // whose value is followed by options.
    QByteArray configWith(const Changes &changes, const QByteArray &extra = QByteArray())
    {
        QByteArray text = CliFixture::configText();
        for (const auto &change : changes)
            text.replace(change.first, change.second);
        return text + extra;
    }

private slots:
    void parameterFilesByNumber_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        QTest::newRow("the same file") << CliFixture::configText() << 0 << "no differences\n";
        // 0x0BB8 is 3000 and 12.50 is 12.5, so once read both files hold the same values and
        // status is 0.
        QTest::newRow("values compared as they are read, not as they are spelled")
            << configWith({{"value=3000", "value=0x0BB8"}, {"value=12.5", "value=12.50"}}) << 0
            << "no differences\n";
        // Parameter 3 is renamed here too, yet only the value change of parameter 2 is listed, so
        // a name change alone is no difference.
        QTest::newRow("another value, another label")
            << configWith({{"value=3000", "value=4000"}, {"name=过流阈值", "name=过流"}}) << 1
            << "#2 最高转速 (g_speedLimit): 3000 -> 4000\n";
        // A value that matches an option is followed by that option's label in parentheses.
        QTest::newRow("an option's value, with its label")
            << configWith({{"value=1\noptions", "value=2\noptions"}}) << 1
            << "#1 运行模式 (g_runMode): 1 (正转) -> 2 (反转)\n";
        QTest::newRow("a value that is none of the options")
            << configWith({{"value=1\noptions", "value=7\noptions"}}) << 1
            << "#1 运行模式 (g_runMode): 1 (正转) -> 7 (不在选项中)\n";
        // When the variable differs, both name-and-variable pairs are shown, split by a slash,
        // even though the value 12.5 is the same.
        QTest::newRow("another variable at a number")
            << configWith({{"var=g_overCurrent", "var=g_overVoltage"}}) << 1
            << "#3 过流阈值 (g_overCurrent) / 过流阈值 (g_overVoltage): 12.5 -> 12.5\n";
        // Raising params_count to 7 and appending [param7] gives a parameter the first file lacks,
        // shown as (none).
        QTest::newRow("a parameter in one file only")
            << configWith({{"params_count=6", "params_count=7"}},
                          "[param7]\nvar=g_new 0x08007C18\nname=新\ntype=uint8_t\nsizeof=1\n"
                          "value=9\n")
            << 1 << "#7 新 (g_new): (none) -> 9\n";
    }

    void parameterFilesByNumber()
    {
        QFETCH(QByteArray, other);
        QFETCH(int, status);
        QFETCH(QString, text);
        m_files.write("other.ini", other);
        // motor.ini is the a side, so its value stands left of the arrow.
        const CliResult result = runTool({"diff", "motor.ini", "other.ini"}, m_files.folder());
        COMPARE_STATUS(result, status);
        QCOMPARE(result.outText(), text);
        QVERIFY(result.err.isEmpty());
    }

    void parameterFilesInJson()
    {
        m_files.write("other.ini", configWith({{"value=3000", "value=4000"},
                                               {"value=1\noptions", "value=7\noptions"}}));
        // The files come in the other order, so other.ini's 4000 and 7 are the a values here.
        const CliResult result =
            runTool({"diff", "--json", "other.ini", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(result, 1);
        // Compared exactly: config is null for two parameter files, label is null for a value no
        // option names, and parameter 2, which has no options, carries no label key at all.
        QCOMPARE(
            result.json(),
            QJsonObject({{"command", "diff"},
                         {"status", 1},
                         {"messages", QJsonArray()},
                         {"mode", "configs"},
                         {"a", "other.ini"},
                         {"b", "motor.ini"},
                         {"config", QJsonValue()},
                         {"differences",
                          QJsonArray({QJsonObject{{"number", 1},
                                                  {"a", QJsonObject{{"name", "运行模式"},
                                                                    {"variable", "g_runMode"},
                                                                    {"value", "7"},
                                                                    {"label", QJsonValue()}}},
                                                  {"b", QJsonObject{{"name", "运行模式"},
                                                                    {"variable", "g_runMode"},
                                                                    {"value", "1"},
                                                                    {"label", "正转"}}}},
                                      QJsonObject{{"number", 2},
                                                  {"a", QJsonObject{{"name", "最高转速"},
                                                                    {"variable", "g_speedLimit"},
                                                                    {"value", "4000"}}},
                                                  {"b", QJsonObject{{"name", "最高转速"},
                                                                    {"variable", "g_speedLimit"},
                                                                    {"value", "3000"}}}}})}}));
    }

    // Each parameter's value as each image's bytes hold it; the checksums tell whether the
    // images differ anywhere else.
    void imagesThroughOneParameterFile()
    {
        QByteArray image = CliFixture::templateImage();
        // a0 0f is 0x0FA0 little-endian, which is 4000, written where parameter 2 is read, so it
        // reads 4000 instead of 3000.
        image.replace(0x7C04, 2, QByteArray::fromHex("a00f"));
        // The expected output lists only parameter 2, so zeroing byte 100 shows up only in the
        // checksum.
        image[100] = 0;
        m_files.write("other.bin", image);
        // 0x7C0E is 31758 bytes, which ends before all four bytes of parameter 4 and before
        // parameter 5, so the b side reads no value for them.
        m_files.write("short.bin", CliFixture::templateImage().left(0x7C0E));
        // The expected checksums come from crc16 and formatCrc16 in image/crc16.h, over the
        // untouched and the edited image.
        const QString crcA = formatCrc16(crc16(CliFixture::templateImage()));
        const QString crcB = formatCrc16(crc16(image));

        const CliResult result =
            runTool({"diff", "motor.bin", "other.bin", "--config", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(result, 1);
        // Image mode prints the two checksums and whether the bytes match before the parameter
        // differences.
        QCOMPARE(result.outText(), "CRC-16 " + crcA + " -> " + crcB +
                                       ", the bytes differ\n"
                                       "#2 最高转速 (g_speedLimit): 3000 -> 4000\n");

        const CliResult shorter =
            runTool({"diff", "--json", "motor.bin", "short.bin", "--config", "motor.ini"},
                    m_files.folder());
        COMPARE_STATUS(shorter, 1);
        const QJsonObject json = shorter.json();
        QCOMPARE(json.value("mode").toString(), QStringLiteral("images"));
        QCOMPARE(json.value("config").toString(), QStringLiteral("motor.ini"));
        QCOMPARE(json.value("sameBytes").toBool(), false);
        const QJsonArray differences = json.value("differences").toArray();
        QCOMPARE(differences.size(), 2); // the two uint32_t beyond the end; int16_t is not read
        // Parameter 4's readable value prints as eight hex digits, and the side that cannot hold
        // it gives null.
        QCOMPARE(differences.at(0).toObject(),
                 QJsonObject({{"number", 4},
                              {"a", QJsonObject{{"name", "故障屏蔽"},
                                                {"variable", "g_faultMask"},
                                                {"value", "0x0000000f"}}},
                              {"b", QJsonObject{{"name", "故障屏蔽"},
                                                {"variable", "g_faultMask"},
                                                {"value", QJsonValue()}}}}));
        QCOMPARE(differences.at(1).toObject().value("number").toInt(), 5);

        // An image against itself gives the same checksum twice and status 0.
        const CliResult same =
            runTool({"diff", "motor.bin", "motor.bin", "--config", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(same, 0);
        QCOMPARE(same.outText(),
                 "CRC-16 " + crcA + " -> " + crcA + ", the same bytes\nno differences\n");
    }

    void filesThatCannotBeUsedAreStatusThree_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("message");
        QTest::newRow("a first file that is not there")
            << QStringList{"none.ini", "motor.ini"} << "cannot read none.ini: No such file";
        // out is the empty folder the fixture makes, so it exists but is not a regular file.
        QTest::newRow("a second file that is a folder")
            << QStringList{"motor.ini", "out"} << "cannot read out: Not a regular file";
        // count.ini, written before each row runs, claims nine parameters and holds none, which
        // diff treats as a file it cannot use, status 3, rather than a finding.
        QTest::newRow("a parameter file that names more parameters than it holds")
            << QStringList{"motor.ini", "count.ini"}
            << "count.ini: params_count=9 names more parameters than the file holds";
        QTest::newRow("an image that is not there")
            << QStringList{"motor.bin", "none.bin", "--config", "motor.ini"}
            << "cannot read none.bin: No such file";
        QTest::newRow("a --config file beneath a regular file")
            << QStringList{"motor.bin", "motor.bin", "--config", "motor.bin/motor.ini"}
            << "cannot read motor.bin/motor.ini: No such file";
    }

    void filesThatCannotBeUsedAreStatusThree()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, message);
        m_files.write("count.ini", "[common]\nparams_count=9\n");
        // diff is prepended so each row lists only its own arguments.
        const CliResult result = runTool(QStringList{"diff"} + arguments, m_files.folder());
        COMPARE_STATUS(result, 3);
        QCOMPARE(result.errText(), "torvane-cli diff: " + message + '\n');
        QVERIFY(result.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliDiffTest)
#include "tst_cli_diff.moc"
