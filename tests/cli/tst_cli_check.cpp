// torvane-cli check: a pair loaded as the window loads it, and what is wrong with it.
#include "clifixture.h"
#include "clirun.h"

#include <QJsonArray>
#include <QTest>

// QTest runs every slot on this one object, so a single CliFixture and its temporary folder serve
// all the tests; files a slot writes there, such as clean.ini, count.ini or kind.bin, stay for the
// slots that follow.
class CliCheckTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

private slots:
    // The template pair belongs together.
    void aCleanPairHasNoFindings()
    {
        // A separate pair is written from the untouched template files, because the fixture's
        // motor.ini adds parameters that give findings.
        m_files.write("clean.ini", readFile(sourcePath("Template/Torvane.ini")));
        m_files.write("clean.bin", CliFixture::templateImage());
        // Each pass runs the same check, first as text and then with --json, and both must end
        // with status 0 and nothing on stderr.
        for (const bool json : {false, true}) {
            QStringList arguments{"check", "clean.bin", "clean.ini"};
            if (json)
                arguments << "--json";
            const CliResult result = runTool(arguments, m_files.folder());
            COMPARE_STATUS(result, 0);
            QVERIFY(result.err.isEmpty());
            if (!json) {
                // The plain output of a clean pair is just this one line; continue skips the JSON
                // comparison meant for the second pass.
                QCOMPARE(result.outText(), QStringLiteral("no findings\n"));
                continue;
            }
            // QJsonObject comparison is exact, so an extra or missing key fails here; the file
            // names appear just as they were given on the command line.
            QCOMPARE(result.json(), QJsonObject({{"command", "check"},
                                                 {"status", 0},
                                                 {"messages", QJsonArray()},
                                                 {"program", "clean.bin"},
                                                 {"config", "clean.ini"},
                                                 {"loaded", true},
                                                 {"findings", QJsonArray()}}));
        }
    }

    // The pair check's findings, as the window shows them: the fixture's fifth parameter is
    // on no tab and its image holds another value than its file.
    void thePairChecksFindingsAreListed()
    {
        // Status 1 means findings; each line gives number, name, variable, message and the kind in
        // brackets, and the last empty element comes from splitting after the final newline.
        const CliResult text = runTool({"check", "motor.bin", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(text, 1);
        QCOMPARE(
            text.outText().split('\n'),
            QStringList({"#5 隐藏 (g_hidden): the image holds 4294967295, the parameter file 7 "
                         "[image-differs]",
                         "#5 隐藏 (g_hidden): no tab shows it, so no save writes it "
                         "[not-on-any-tab]",
                         ""}));
        const CliResult json =
            runTool({"check", "--json", "motor.bin", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(json, 1);
        // The JSON findings follow the same order as the text lines, so the last is
        // not-on-any-tab; its text field holds the Chinese message, its message field the English
        // one.
        const QJsonArray findings = json.json().value("findings").toArray();
        QCOMPARE(findings.size(), 2);
        QCOMPARE(
            findings.last().toObject(),
            QJsonObject({{"kind", "not-on-any-tab"},
                         {"parameter",
                          QJsonObject{{"number", 5}, {"name", "隐藏"}, {"variable", "g_hidden"}}},
                         {"message", "no tab shows it, so no save writes it"},
                         {"text", "不在任何标签页中, 不会被保存"}}));
    }

    void aParamsCountBeyondTheFileIsAFinding()
    {
        // The file promises five parameters but holds only [param1]; the finding belongs to the
        // file, not to a parameter, so its text line starts with the file name.
        const QString config = m_files.write("count.ini", "[common]\nparams_count=5\n"
                                                          "[param1]\nvar=a 0\n");
        const CliResult text = runTool({"check", "motor.bin", "count.ini"}, m_files.folder());
        COMPARE_STATUS(text, 1);
        QCOMPARE(text.outText(),
                 QStringLiteral("count.ini: params_count=5 names more parameters than the file "
                                "holds [param-count-invalid]\n"));
        QVERIFY(text.err.isEmpty());

        // No folder is given, so this run starts in the test's own working directory and names the
        // parameter file by the full path write returned.
        const CliResult json = runTool({"check", "--json", "motor.bin", config});
        COMPARE_STATUS(json, 1);
        // Unlike the clean pair, loaded is false, and the finding's parameter is JSON null.
        QCOMPARE(json.json().value("loaded").toBool(), false);
        QCOMPARE(json.json().value("findings").toArray(),
                 QJsonArray({QJsonObject{
                     {"kind", "param-count-invalid"},
                     {"parameter", QJsonValue()},
                     {"message", "params_count=5 names more parameters than the file holds"},
                     {"text", "param_count配置错误，ini文件不完整"}}}));
    }

    // The window refuses the pair at the first such parameter; check names every one.
    void everyParameterBeyondTheImageIsAFinding()
    {
        // Cutting the template at 0x7C0A leaves 31754 bytes, so parameters 4, 5 and 6 at
        // 0x08007c0c, 0x08007c10 and 0x08007c14 all fall past the end, and all three are expected
        // in parameter order.
        m_files.write("short.bin", CliFixture::templateImage().left(0x7C0A));
        const CliResult text = runTool({"check", "short.bin", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(text, 1);
        QCOMPARE(text.outText().split('\n'),
                 QStringList({"#4 故障屏蔽 (g_faultMask): address 0x08007c0c lies beyond the end "
                              "of the image (31754 bytes) [address-outside-image]",
                              "#5 隐藏 (g_hidden): address 0x08007c10 lies beyond the end of the "
                              "image (31754 bytes) [address-outside-image]",
                              "#6 微调 (g_trim): address 0x08007c14 lies beyond the end of the "
                              "image (31754 bytes) [address-outside-image]",
                              ""}));

        const CliResult json =
            runTool({"check", "--json", "short.bin", "motor.ini"}, m_files.folder());
        COMPARE_STATUS(json, 1);
        const QJsonArray findings = json.json().value("findings").toArray();
        QCOMPARE(findings.size(), 3);
        QCOMPARE(findings.first().toObject(),
                 QJsonObject({{"kind", "address-outside-image"},
                              {"parameter", QJsonObject{{"number", 4},
                                                        {"name", "故障屏蔽"},
                                                        {"variable", "g_faultMask"}}},
                              {"message", "address 0x08007c0c lies beyond the end of the image "
                                          "(31754 bytes)"},
                              {"text", "地址设置错误，超出文件范围"}}));
    }

    // Every kind of finding check names, each from a pair that holds just that fault, with
    // the word its JSON gives it.
    void eachKindOfFindingHasItsWord_data()
    {
        // Each row gives a parameter file, the image as hex, the expected kind word, and the
        // parameter the finding should name, or null for a finding about the whole file.
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("imageHex");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QJsonValue>("parameter");
        // A one-byte body for rows whose fault lies elsewhere; its value 0 agrees with the 00
        // bytes of their images.
        const QByteArray byte = "type=uint8_t\nsizeof=1\nvalue=0";
        const QJsonValue first = QJsonObject{{"number", 1}, {"name", "a"}, {"variable", "a"}};
        const QJsonValue second = QJsonObject{{"number", 2}, {"name", "b"}, {"variable", "b"}};
        // The tabs line, 300 letters plus |B, runs past 260 bytes; the finding concerns the line,
        // so its parameter is null.
        QTest::newRow("the tabs line cut at 260 bytes")
            << pairConfig({"var=a 0\nname=a\n" + byte},
                          "tabs=" + QByteArray(300, 'T') + "|B\ntab1param=1\ntab2param=1\n")
            << QByteArray("00") << "tabs-line-cut" << QJsonValue();
        // Repeating 1, 130 times and adding a last 1 makes a list of 261 bytes, one past the 260
        // this row names.
        QTest::newRow("a tab's list cut at 260 bytes")
            << pairConfig({"var=a 0\nname=a\n" + byte},
                          "tabs=A\ntab1param=" + QByteArray("1,").repeated(130) + "1\n")
            << QByteArray("00") << "tab-list-cut" << QJsonValue();
        // 0x1FF is 511, more than uint8_t holds; the image byte ff is its low byte, and exactly
        // one finding is required.
        QTest::newRow("a value the type cannot hold")
            << pairConfig({"var=a 0\nname=a\ntype=uint8_t\nsizeof=1\nvalue=0x1FF"})
            << QByteArray("ff") << "value-changed-by-loading" << first;
        // The bytes 28 23 read little-endian as 0x2328, which is 9000, the file's own value, so
        // only the range 100~6000 is broken.
        QTest::newRow("a value outside its range")
            << pairConfig({"var=a 0\nname=a\ntype=uint16_t\nsizeof=2\nvalue=9000\nrange=100~6000"})
            << QByteArray("2823") << "out-of-range" << first;
        // b8 0b reads little-endian as 0x0BB8, which is 3000, against 4000 in the file.
        QTest::newRow("the image holds another value")
            << pairConfig({"var=a 0\nname=a\ntype=uint16_t\nsizeof=2\nvalue=4000"})
            << QByteArray("b80b") << "image-differs" << first;
        // Address 2 lies inside the four-byte image, but its four bytes, 2 to 5, run two past the
        // end, a different kind from an address outside the image.
        QTest::newRow("bytes past the image's end")
            << pairConfig({"var=a 2\nname=a\ntype=uint32_t\nsizeof=4\nvalue=0"})
            << QByteArray("00000000") << "past-image-end" << first;
        // a covers bytes 0 and 1 and b sits at byte 1; the finding is expected on b, the second of
        // the two.
        QTest::newRow("two parameters sharing bytes")
            << pairConfig({"var=a 0\nname=a\ntype=uint16_t\nsizeof=2\nvalue=0",
                           "var=b 1\nname=b\n" + byte})
            << QByteArray("0000") << "overlap" << second;
        QTest::newRow("a sizeof that is not the type's")
            << pairConfig({"var=a 0\nname=a\ntype=float\nsizeof=2\nvalue=0"}) << QByteArray("0000")
            << "size-mismatch" << first;
        // Only tab A exists and it lists parameter 1, so parameter 2 is on no tab.
        QTest::newRow("a parameter no tab lists")
            << pairConfig({"var=a 0\nname=a\n" + byte, "var=b 1\nname=b\n" + byte},
                          "tabs=A\ntab1param=1\n")
            << QByteArray("0000") << "not-on-any-tab" << second;
    }

    void eachKindOfFindingHasItsWord()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, imageHex);
        QFETCH(QString, kind);
        QFETCH(QJsonValue, parameter);
        m_files.write("kind.ini", config);
        m_files.write("kind.bin", QByteArray::fromHex(imageHex));
        const CliResult result =
            runTool({"check", "--json", "kind.bin", "kind.ini"}, m_files.folder());
        COMPARE_STATUS(result, 1);
        const QJsonArray findings = result.json().value("findings").toArray();
        // Exactly one finding shows the pair holds just its own fault; kind and parameter must
        // match the row, while message and text need only be non-empty.
        QCOMPARE(findings.size(), 1);
        const QJsonObject finding = findings.first().toObject();
        QCOMPARE(finding.value("kind").toString(), kind);
        QCOMPARE(finding.value("parameter"), parameter);
        QVERIFY(!finding.value("message").toString().isEmpty());
        QVERIFY(!finding.value("text").toString().isEmpty());
    }

    void aFileThatCannotBeReadIsStatusThree_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QString>("config");
        QTest::addColumn<QString>("message");
        QTest::newRow("no parameter file") << "motor.bin"
                                           << "none.ini"
                                           << "cannot read none.ini: No such file";
        QTest::newRow("no program file") << "none.bin"
                                         << "motor.ini"
                                         << "cannot read none.bin: No such file";
        // motor.ini is a regular file, so a path beneath it cannot exist and is reported as a
        // missing file.
        QTest::newRow("a program path beneath a regular file")
            << "motor.ini/motor.bin"
            << "motor.ini"
            << "cannot read motor.ini/motor.bin: No such file";
    }

    void aFileThatCannotBeReadIsStatusThree()
    {
        QFETCH(QString, program);
        QFETCH(QString, config);
        QFETCH(QString, message);
        const CliResult result = runTool({"check", program, config}, m_files.folder());
        COMPARE_STATUS(result, 3);
        // The error goes to stderr behind the prefix torvane-cli check: and ends in one newline,
        // while stdout stays empty.
        QCOMPARE(result.errText(), QStringLiteral("torvane-cli check: ") + message + '\n');
        QVERIFY(result.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliCheckTest)
#include "tst_cli_check.moc"
