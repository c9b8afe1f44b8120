// torvane-cli show: every parameter with its value in the file and in the image.
#include "clifixture.h"
#include "clirun.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QTest>

namespace {

// The template image's parameters lie at 0x7C00 and beyond.
QByteArray imageOfSize(int size)
{
    // Takes the first size bytes of the template image, so a small size cuts off every parameter,
    // which lie at offset 0x7C00 and beyond, and the image becomes too short for the
    // configuration.
    return CliFixture::templateImage().left(size);
}

} // namespace

// Runs the show command on the fixture's program and configuration, and on small images and
// configurations written for one test, checking its text table, its JSON and its failures.
class CliShowTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

private slots:
    void listsEveryParameterInAlignedColumns()
    {
        // The two files are given as bare names with the fixture's folder passed along, and the
        // header lines below echo those names exactly as given.
        const CliResult result = runTool({"show", "motor.bin", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(result, 0);
        // A successful show writes nothing to standard error.
        QVERIFY(result.err.isEmpty());
        // A Chinese character takes two columns, so the columns after the names line up.
        QCOMPARE(result.outText().split('\n'),
                 QStringList({
                     "program  motor.bin  (32768 bytes, CRC-16 acf1)",
                     "config   motor.ini  (6 parameters, chip series MC-DEMO, base address "
                     "0x08000000)",
                     "",
                     "No.  Name      Variable       Address     Type      File        Image       "
                     "Range     Tabs",
                     "1    运行模式  g_runMode      0x08007c00  uint8_t   1 (正转)    1 (正转)    "
                     "          运行参数",
                     "2    最高转速  g_speedLimit   0x08007c04  uint16_t  3000        3000        "
                     "100~6000  运行参数",
                     "3    过流阈值  g_overCurrent  0x08007c08  float     12.5        12.5        "
                     "          保护参数",
                     "4    故障屏蔽  g_faultMask    0x08007c0c  uint32_t  0x0000000f  0x0000000f  "
                     "          保护参数",
                     "5    隐藏      g_hidden       0x08007c10  uint32_t  7           4294967295",
                     "6    微调      g_trim         0x08007c14  int16_t   -3                      "
                     "          保护参数",
                     "",
                 }));
    }

    // The JSON form carries the same facts as the text table, plus the per-parameter size, option
    // list and labels, which the table only shows inside the value columns.
    void jsonHoldsEveryField()
    {
        const CliResult result =
            runTool({"show", "--json", m_files.program(), m_files.config()}, m_files.folder());
        COMPARE_STATUS(result, 0);
        const QJsonObject json = result.json();
        QCOMPARE(json.value("command").toString(), QStringLiteral("show"));
        QCOMPARE(json.value("status").toInt(), 0);
        QCOMPARE(json.value("messages").toArray(), QJsonArray());
        QCOMPARE(json.value("program").toString(), m_files.program());
        QCOMPARE(json.value("config").toString(), m_files.config());
        QCOMPARE(json.value("chipSeries").toString(), QStringLiteral("MC-DEMO"));
        QCOMPARE(json.value("baseAddress").toString(), QStringLiteral("0x08000000"));
        QCOMPARE(json.value("imageSize").toInt(), 32768);
        QCOMPARE(json.value("crc16").toString(), QStringLiteral("acf1"));

        // Six entries, one per parameter, in the same order as the table rows, so index 0 is
        // parameter 1.
        const QJsonArray parameters = json.value("parameters").toArray();
        QCOMPARE(parameters.size(), 6);
        QCOMPARE(
            parameters.at(0).toObject(),
            QJsonObject({{"number", 1},
                         {"name", "运行模式"},
                         {"variable", "g_runMode"},
                         {"address", "0x08007c00"},
                         {"type", "uint8_t"},
                         {"size", 1},
                         {"fileValue", "1"},
                         {"fileLabel", "正转"},
                         {"imageValue", "1"},
                         {"imageLabel", "正转"},
                         {"range", ""},
                         {"options", QJsonArray({QJsonObject{{"value", 0}, {"label", "停止"}},
                                                 QJsonObject{{"value", 1}, {"label", "正转"}},
                                                 QJsonObject{{"value", 2}, {"label", "反转"}}})},
                         {"tabs", QJsonArray({"运行参数"})}}));
        QCOMPARE(parameters.at(1).toObject().value("range").toString(), QStringLiteral("100~6000"));
        // A parameter without options leaves the label key out entirely rather than giving it an
        // empty string.
        QVERIFY(!parameters.at(1).toObject().contains("fileLabel")); // no options, no label
        QCOMPARE(parameters.at(3).toObject().value("imageValue").toString(),
                 QStringLiteral("0x0000000f"));
        // Parameter 5 belongs to no tab, so its tab list is empty, just as its table row ends with
        // no Tabs text.
        QCOMPARE(parameters.at(4).toObject().value("tabs").toArray(), QJsonArray());
        // A type Torvane does not edit has no text form for the image's bytes.
        QCOMPARE(parameters.at(5).toObject().value("fileValue").toString(), QStringLiteral("-3"));
        // A missing image value is JSON null, not an empty string, so a reader can tell it apart
        // from a value that is really empty.
        QVERIFY(parameters.at(5).toObject().value("imageValue").isNull());
    }

    // The image's value is read from its bytes, little-endian, and shown in the parameter's
    // own form; bytes that reach past the image's end give none.
    void theImageValueComesFromTheBytes()
    {
        // The base is 0x100, so a, b and c sit at offsets 0, 2 and 4. Parameter 1 appears in both
        // tab lists, but each tab is named once for it.
        const QString config =
            m_files.write("edge.ini", "[common]\nparams_count=3\nbase_addr=0x100\ntabs=A|B\n"
                                      "tab1param=1,2\ntab2param=3,1\n"
                                      "[param1]\nvar=a 0x100\ntype=uint16_t\nsizeof=2\nvalue=1\n"
                                      "[param2]\nvar=b 0x102\ntype=uint32_t\nsizeof=4\n"
                                      "value=0x10\nhexdisplay=1\n"
                                      "[param3]\nvar=c 0x104\ntype=uint32_t\nsizeof=4\nvalue=0\n");
        // The image is 7 bytes long. Bytes 34 12 at offset 0 read as 0x1234 = 4660, and bytes 78
        // 56 34 12 at offset 2 read as 0x12345678. c needs offsets 4 to 7, but only offsets 4 to 6
        // exist.
        const QString program = m_files.write("edge.bin", QByteArray::fromHex("341278563412ab"));
        const CliResult result = runTool({"show", "--json", program, config});
        COMPARE_STATUS(result, 0);
        const QJsonArray parameters = result.json().value("parameters").toArray();
        QCOMPARE(parameters.at(0).toObject().value("imageValue").toString(),
                 QStringLiteral("4660"));
        QCOMPARE(parameters.at(1).toObject().value("imageValue").toString(),
                 QStringLiteral("0x12345678"));
        // Because of hexdisplay, the file's 0x10 is shown padded to eight hex digits, two per byte
        // of its sizeof of 4.
        QCOMPARE(parameters.at(1).toObject().value("fileValue").toString(),
                 QStringLiteral("0x00000010"));
        // c reaches one byte past the end, so it has no image value, yet the command still
        // succeeds with status 0.
        QVERIFY(parameters.at(2).toObject().value("imageValue").isNull());
        // A parameter listed twice names its tabs once each, in tab order.
        QCOMPARE(parameters.at(0).toObject().value("tabs").toArray(), QJsonArray({"A", "B"}));
    }

    // A float's options are matched by its number, never by its bits: 2.0 is the option 2.
    void aFloatOptionListShowsNumbers_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("imageBytes");
        QTest::addColumn<QString>("fileValue");
        QTest::addColumn<QJsonValue>("fileLabel");
        QTest::addColumn<QString>("imageValue");
        QTest::addColumn<QJsonValue>("imageLabel");
        QTest::addColumn<QString>("shownLine");
        // The file value 2.0 and the image bytes both come out as 2 and match the option 2|二档, so
        // both get that label.
        QTest::newRow("a value that is an option")
            << QByteArray("2.0") << QByteArray::fromHex("00000040") << "2" << QJsonValue("二档")
            << "2" << QJsonValue("二档") << "1 f f 0x00000000 float 2 (二档) 2 (二档) A";
        // 2.5 matches no option, so JSON gives no label at all, while the text table marks the
        // value as not being among the options.
        QTest::newRow("a value that is none of them")
            << QByteArray("2.5") << QByteArray::fromHex("00002040") << "2.5" << QJsonValue()
            << "2.5" << QJsonValue()
            << "1 f f 0x00000000 float 2.5 (不在选项中) 2.5 (不在选项中) A";
    }

    void aFloatOptionListShowsNumbers()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, imageBytes);
        QFETCH(QString, fileValue);
        QFETCH(QJsonValue, fileLabel);
        QFETCH(QString, imageValue);
        QFETCH(QJsonValue, imageLabel);
        QFETCH(QString, shownLine);
        // The config has no base_addr, so f's address is 0 and shows as 0x00000000 in the expected
        // line.
        const QString config =
            m_files.write("float.ini", "[common]\nparams_count=1\ntabs=A\ntab1param=1\n"
                                       "[param1]\nvar=f 0\nname=f\ntype=float\nsizeof=4\nvalue=" +
                                           value + "\noptions=0|停,2|二档,3|三档\n");
        const QString program = m_files.write("float.bin", imageBytes);
        const CliResult json = runTool({"show", "--json", program, config});
        COMPARE_STATUS(json, 0);
        const QJsonObject parameter = json.json().value("parameters").toArray().at(0).toObject();
        QCOMPARE(parameter.value("fileValue").toString(), fileValue);
        QCOMPARE(parameter.value("fileLabel"), fileLabel);
        QCOMPARE(parameter.value("imageValue").toString(), imageValue);
        QCOMPARE(parameter.value("imageLabel"), imageLabel);
        const CliResult text = runTool({"show", program, config});
        COMPARE_STATUS(text, 0);
        // Row 4 of the text output is the first parameter row, after the two header lines, a blank
        // line and the column heads. simplified() folds the padding to single spaces so that
        // column widths don't matter, and the empty range column disappears.
        QCOMPARE(text.outText().split('\n').value(4).simplified(), shownLine);
    }

    // Each row is a program or configuration that show must refuse with status 3, along with the
    // exact message it should give.
    void aPairThatCannotBeUsedIsStatusThree_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("programName");
        QTest::addColumn<QString>("message");
        const QByteArray config = CliFixture::configText();
        const QByteArray image = CliFixture::templateImage();
        QTest::newRow("a program file that is not there")
            << config << image << "missing.bin"
            << "cannot read missing.bin: No such file";
        // The folder named out is expected to exist, so reading it fails as not a regular file
        // rather than as a missing file.
        QTest::newRow("a program file that is a folder") << config << image << "out"
                                                         << "cannot read out: Not a regular file";
        // The count says 3, but only [param1] is present, so the file is rejected before any image
        // is read.
        QTest::newRow("a parameter file that names more parameters than it holds")
            << QByteArray("[common]\nparams_count=3\n[param1]\nvar=a 0\n") << image << "p.bin"
            << "p.ini: params_count=3 names more parameters than the file holds";
        // 16 bytes end long before offset 0x7C00, so the first parameter already fails, and its
        // message names it by number, name and variable.
        QTest::newRow("an image too short for the parameters")
            << config << imageOfSize(16) << "p.bin"
            << "p.ini: #1 运行模式 (g_runMode) lies at 0x08007c00, beyond the end of p.bin "
               "(16 bytes)";
    }

    void aPairThatCannotBeUsedIsStatusThree()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, image);
        QFETCH(QString, programName);
        QFETCH(QString, message);
        m_files.write("p.ini", config);
        m_files.write("p.bin", image);
        // Both output modes must fail the same way, with the same status and the same message on
        // standard error.
        for (const bool json : {false, true}) {
            QStringList arguments{"show", programName, "p.ini"};
            if (json)
                arguments << "--json";
            const CliResult result = runTool(arguments, m_files.folder());
            COMPARE_STATUS(result, 3);
            QCOMPARE(result.errText(), QStringLiteral("torvane-cli show: ") + message + '\n');
            if (json) {
                QCOMPARE(result.json().value("messages").toArray(), QJsonArray({message}));
                // A refused pair carries its message in the JSON but no parameters key at all.
                QVERIFY(!result.json().contains("parameters"));
            } else {
                // In text mode, a failure prints nothing to standard output.
                QVERIFY(result.out.isEmpty());
            }
        }
    }
};

// The show command needs no window, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(CliShowTest)
#include "tst_cli_show.moc"
