// torvane-cli check: a pair loaded as the window loads it, and what is wrong with it.
#include "clifixture.h"
#include "clirun.h"

#include <QJsonArray>
#include <QTest>

class CliCheckTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

private slots:
    // The template pair belongs together.
    void aCleanPairHasNoFindings()
    {
        m_files.write("clean.ini", readFile(sourcePath("Template/Torvane.ini")));
        m_files.write("clean.bin", CliFixture::templateImage());
        for (const bool json : {false, true}) {
            QStringList arguments{"check", "clean.bin", "clean.ini"};
            if (json)
                arguments << "--json";
            const CliResult result = runTool(arguments, m_files.folder());
            COMPARE_STATUS(result, 0);
            QVERIFY(result.err.isEmpty());
            if (!json) {
                QCOMPARE(result.outText(), QStringLiteral("no findings\n"));
                continue;
            }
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
        const QString config = m_files.write("count.ini", "[common]\nparams_count=5\n"
                                                          "[param1]\nvar=a 0\n");
        const CliResult text = runTool({"check", "motor.bin", "count.ini"}, m_files.folder());
        COMPARE_STATUS(text, 1);
        QCOMPARE(text.outText(),
                 QStringLiteral("count.ini: params_count=5 names more parameters than the file "
                                "holds [param-count-invalid]\n"));
        QVERIFY(text.err.isEmpty());

        const CliResult json = runTool({"check", "--json", "motor.bin", config});
        COMPARE_STATUS(json, 1);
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
        QCOMPARE(result.errText(), QStringLiteral("torvane-cli check: ") + message + '\n');
        QVERIFY(result.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliCheckTest)
#include "tst_cli_check.moc"
