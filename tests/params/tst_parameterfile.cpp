// Reading a parameter file into the parameter table and tab list.
#include "params/parameterfile.h"
#include "params/profilefile.h"
#include "params/valuetext.h"

#include "testfiles.h"

#include <QTemporaryDir>
#include <QTest>
#include <cmath>

// Lets QVector<qint32> serve as a data column type.
Q_DECLARE_METATYPE(QVector<qint32>)

namespace {

// A file with a common section and one parameter section holding the given lines.
QByteArray oneParameter(const QByteArray &lines)
{
    // The var line gives parameter 1 the name v and the address 0x10. Callers append lines such as
    // "type=" or "range=" to this section.
    return "[common]\nparams_count=1\n[param1]\nvar=v 0x10\n" + lines;
}

} // namespace

class ParameterFileTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Counter that gives each load its own file, f1.ini, f2.ini and so on, so no fixture in a run
    // overwrites another.
    int m_files = 0;

    ParameterTable load(const QByteArray &content)
    {
        const QString path = m_dir.filePath(QStringLiteral("f%1.ini").arg(++m_files));
        // qFatal aborts the whole run instead of failing one row.
        if (!writeFile(path, content))
            qFatal("cannot write the fixture");
        return readParameterTable(ProfileFile(path));
    }

private slots:
    void workedExampleGivesItsTableAndTabs()
    {
        const ParameterTable table =
            readParameterTable(ProfileFile(sourcePath(QStringLiteral("Template/Torvane.ini"))));
        QVERIFY(table.countValid);
        QCOMPARE(table.paramCount, 4);
        QCOMPARE(table.baseAddr, 0x08000000u);
        QCOMPARE(table.chipSeries, QStringLiteral("MC-DEMO"));
        QCOMPARE(table.tabs.size(), 2);
        QCOMPARE(table.tabs.at(0).title, QStringLiteral("运行参数"));
        QCOMPARE(table.tabs.at(0).paramNumbers, QVector<qint32>({1, 2}));
        QCOMPARE(table.tabs.at(1).title, QStringLiteral("保护参数"));
        QCOMPARE(table.tabs.at(1).paramNumbers, QVector<qint32>({3, 4}));
        QCOMPARE(table.params.size(), 4);

        const ParamInfo &mode = table.params.at(0);
        QCOMPARE(mode.varName, QStringLiteral("g_runMode"));
        QCOMPARE(mode.address, 0x08007C00u);
        QCOMPARE(mode.name, QStringLiteral("运行模式"));
        QCOMPARE(mode.type, QStringLiteral("uint8_t"));
        QCOMPARE(mode.desc, QStringLiteral("上电后的运行模式"));
        QCOMPARE(mode.size, 1);
        QCOMPARE(mode.value, 1u);
        QCOMPARE(mode.options.size(), 3);
        QCOMPARE(mode.options.at(2).value, 2u);
        QCOMPARE(mode.options.at(2).text, QStringLiteral("反转"));
        // Parameter 4 holds 0xF with hexDisplay 1, and its valueText is the eight-digit lowercase
        // hex form.
        QCOMPARE(table.params.at(3).valueText, QStringLiteral("0x0000000f"));

        const ParamInfo &speed = table.params.at(1);
        QCOMPARE(speed.value, 3000u);
        QCOMPARE(speed.rangeText, QStringLiteral("100~6000"));
        QCOMPARE(speed.rangeMin, 100u);
        QCOMPARE(speed.rangeMax, 6000u);
        QCOMPARE(speed.hexDisplay, 0);
        // Parameter 3 is a float. floatFromBits reads its stored 32 bits back as the float 12.5.
        QCOMPARE(floatFromBits(table.params.at(2).value), 12.5f);
        QCOMPARE(table.params.at(3).value, 0xFu);
        QCOMPARE(table.params.at(3).hexDisplay, 1);
        QCOMPARE(table.params.at(3).address, 0x08007C0Cu);
    }

    void countDecidesWhatIsRead_data()
    {
        QTest::addColumn<QByteArray>("common");
        QTest::addColumn<bool>("countValid");
        QTest::addColumn<int>("params");
        // Without params_count, the count is valid and zero, so neither param section is read.
        QTest::newRow("an absent count reads no parameter") << QByteArray() << true << 0;
        QTest::newRow("a smaller count ignores the extra sections")
            << QByteArray("params_count=1\n") << true << 1;
        // 0x80000000 is 2^31, one more than qint32 holds. 4294967295 is the largest quint32. Both
        // are refused.
        QTest::newRow("a count of 2^31 is refused")
            << QByteArray("params_count=0x80000000\n") << false << 0;
        QTest::newRow("a count of 2^32-1 is refused")
            << QByteArray("params_count=4294967295\n") << false << 0;
        // Going by these rows, a count up to the file's three sections, common included, is
        // accepted. A count of 3 loads param3 as an empty record, while 2000000000 is refused.
        QTest::newRow("a count beyond the sections the file has is refused")
            << QByteArray("params_count=2000000000\n") << false << 0;
        QTest::newRow("a count naming one missing section still loads it empty")
            << QByteArray("params_count=3\n") << true << 3;
    }

    void countDecidesWhatIsRead()
    {
        QFETCH(QByteArray, common);
        QFETCH(bool, countValid);
        QFETCH(int, params);
        // The file has three sections: common, param1 and param2.
        const ParameterTable table =
            load("[common]\n" + common + "tabs=A\n[param1]\nname=a\n[param2]\nname=b\n");
        QCOMPARE(table.countValid, countValid);
        QCOMPARE(table.params.size(), params);
        QCOMPARE(table.tabs.size(), 1); // tabs are read whatever the count says
    }

    void tabsAndTheirNumbers_data()
    {
        QTest::addColumn<QByteArray>("common");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QVector<qint32>>("lastNumbers");
        // "A||B" splits into three titles with an empty middle one, and tab3param gives the third
        // tab the numbers {2}.
        QTest::newRow("empty parts between bars are tabs")
            << QByteArray("tabs=A||B\ntab3param=2\n")
            << QStringList{QStringLiteral("A"), QString(), QStringLiteral("B")}
            << QVector<qint32>{2};
        // Tab 2 has no tab2param key, so its list is {0}.
        QTest::newRow("a tab without its key shows parameter 0")
            << QByteArray("tabs=A|B\ntab1param=1\n")
            << QStringList{QStringLiteral("A"), QStringLiteral("B")} << QVector<qint32>{0};
        QTest::newRow("no tabs key gives one untitled tab")
            << QByteArray() << QStringList{QString()} << QVector<qint32>{0};
        // Each comma-separated piece is read as a signed number. "x" and the empty piece after the
        // trailing comma give 0, so "1,x,-3," becomes {1, 0, -3, 0}.
        QTest::newRow("a trailing comma and junk read as 0")
            << QByteArray("tabs=A\ntab1param=1,x,-3,\n") << QStringList{QStringLiteral("A")}
            << QVector<qint32>{1, 0, -3, 0};
    }

    void tabsAndTheirNumbers()
    {
        QFETCH(QByteArray, common);
        QFETCH(QStringList, titles);
        QFETCH(QVector<qint32>, lastNumbers);
        const ParameterTable table = load("[common]\n" + common);
        QStringList read;
        for (const TabInfo &tab : table.tabs)
            read << tab.title;
        QCOMPARE(read, titles);
        // Only the last tab's numbers are compared, which in every row is the tab under test.
        QCOMPARE(table.tabs.last().paramNumbers, lastNumbers);
    }

    void valueIsReadByType_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<quint32>("value");
        // 300 is 0x12C, and uint8_t keeps 0x2C, which is 44. 0x1FF keeps 0xFF, which is 255. 70000
        // is 0x11170, and uint16_t keeps 0x1170, which is 4464.
        QTest::newRow("uint8_t 300 keeps its low byte")
            << QByteArray("type=uint8_t\nvalue=300\n") << 44u;
        QTest::newRow("uint8_t 0x1FF") << QByteArray("type=uint8_t\nvalue=0x1FF\n") << 255u;
        QTest::newRow("uint16_t 70000") << QByteArray("type=uint16_t\nvalue=70000\n") << 4464u;
        QTest::newRow("uint32_t hexadecimal")
            << QByteArray("type=uint32_t\nvalue=0xffffffff\n") << 0xFFFFFFFFu;
        QTest::newRow("a negative number reads as 0")
            << QByteArray("type=uint32_t\nvalue=-5\n") << 0u;
        // The type name is matched with its case, and an unknown type leaves the value 0.
        QTest::newRow("UINT8_T is no type") << QByteArray("type=UINT8_T\nvalue=7\n") << 0u;
        // A float is stored as its 32-bit pattern in the quint32 value, and floatBits gives that
        // pattern for the expected number.
        QTest::newRow("float 1e3") << QByteArray("type=float\nvalue=1e3\n") << floatBits(1000.0f);
        QTest::newRow("float with a comma reads as 0")
            << QByteArray("type=float\nvalue=1,5\n") << 0u;
        // 1e40 is beyond the largest finite float, about 3.4e38, so the stored bits are those of
        // positive infinity.
        QTest::newRow("float 1e40 is infinity")
            << QByteArray("type=float\nvalue=1e40\n") << floatBits(INFINITY);
    }

    void valueIsReadByType()
    {
        QFETCH(QByteArray, lines);
        QFETCH(quint32, value);
        QCOMPARE(load(oneParameter(lines)).params.at(0).value, value);
    }

    void rangesOptionsAndHexDisplay_data()
    {
        QTest::addColumn<QByteArray>("lines");
        QTest::addColumn<QString>("rangeText");
        QTest::addColumn<quint32>("rangeMin");
        QTest::addColumn<quint32>("rangeMax");
        QTest::addColumn<QStringList>("options");
        QTest::addColumn<int>("hexDisplay");
        // The bounds are kept as written, 5 then 1, with no swap.
        QTest::newRow("bounds in the wrong order are kept")
            << QByteArray("range=5~1\n") << "5~1" << 5u << 1u << QStringList() << 0;
        QTest::newRow("a range that is no range keeps its text only")
            << QByteArray("range=abc\n") << "abc" << 0u << 0u << QStringList() << 0;
        // A range splits at '~' into exactly two bounds, or gives none. rangeText keeps the text
        // either way.
        QTest::newRow("three bounds give none")
            << QByteArray("range=10~20~30\n") << "10~20~30" << 0u << 0u << QStringList() << 0;
        // Each bound is read on its own: "-5" gives 0, while "5" still parses.
        QTest::newRow("a minus sign makes a bound 0")
            << QByteArray("range=-5~5\n") << "-5~5" << 0u << 5u << QStringList() << 0;
        // Each comma-separated entry must be value|label. "2" has no bar, so it is dropped while
        // the others stay.
        QTest::newRow("an entry without a label is skipped")
            << QByteArray("options=0|关,1|开,2\n") << QString() << 0u << 0u
            << QStringList{QStringLiteral("0=关"), QStringLiteral("1=开")} << 0;
        QTest::newRow("an entry with two bars is skipped")
            << QByteArray("options=0|a|b\n") << QString() << 0u << 0u << QStringList() << 0;
        // Only the exact text "1" sets hexDisplay. "01" and "true" leave it 0.
        QTest::newRow("hexdisplay 1 is set")
            << QByteArray("hexdisplay=1\n") << QString() << 0u << 0u << QStringList() << 1;
        QTest::newRow("hexdisplay 01 is not")
            << QByteArray("hexdisplay=01\n") << QString() << 0u << 0u << QStringList() << 0;
        QTest::newRow("hexdisplay true is not")
            << QByteArray("hexdisplay=true\n") << QString() << 0u << 0u << QStringList() << 0;
    }

    void rangesOptionsAndHexDisplay()
    {
        QFETCH(QByteArray, lines);
        QFETCH(QString, rangeText);
        QFETCH(quint32, rangeMin);
        QFETCH(quint32, rangeMax);
        QFETCH(QStringList, options);
        QFETCH(int, hexDisplay);
        const ParamInfo param = load(oneParameter(lines)).params.at(0);
        QCOMPARE(param.rangeText, rangeText);
        QCOMPARE(param.rangeMin, rangeMin);
        QCOMPARE(param.rangeMax, rangeMax);
        QStringList read;
        for (const ParamOption &option : param.options)
            read << QString::number(option.value) + QLatin1Char('=') + option.text;
        QCOMPARE(read, options);
        QCOMPARE(param.hexDisplay, hexDisplay);
    }

    void varGivesNameAndAddress_data()
    {
        QTest::addColumn<QString>("var");
        QTest::addColumn<QString>("name");
        QTest::addColumn<quint32>("address");
        // var splits at a blank into a name and an address. The address is read as hexadecimal
        // with or without 0x, so "8007c00" gives 0x08007C00.
        QTest::newRow("with a 0x prefix") << "g_a 0x08007C00"
                                          << "g_a" << 0x08007C00u;
        QTest::newRow("without a prefix") << "g_a 8007c00"
                                          << "g_a" << 0x08007C00u;
        QTest::newRow("without an address part") << "g_a"
                                                 << "g_a" << 0u;
        // Two blanks leave the address part empty, which gives 0. A malformed address also gives 0
        // while the name is kept.
        QTest::newRow("two blanks leave the address empty") << "g_a  0x10"
                                                            << "g_a" << 0u;
        QTest::newRow("a malformed address") << "g_a 0xZZ"
                                             << "g_a" << 0u;
        QTest::newRow("empty") << ""
                               << "" << 0u;
    }

    void varGivesNameAndAddress()
    {
        QFETCH(QString, var);
        QFETCH(QString, name);
        QFETCH(quint32, address);
        const VarField field = parseVar(var);
        QCOMPARE(field.name, name);
        QCOMPARE(field.address, address);
    }

    void recordsAreIndependentCopies()
    {
        ParamInfo first;
        // A default ParamInfo starts with an empty name and valueText and a value of 0.
        QVERIFY(first.name.isEmpty() && first.value == 0 && first.valueText.isEmpty());
        first.options.append(ParamOption{1, QStringLiteral("a")});
        // Changing and extending the copy's options must not show through to the original, which
        // keeps its single option "a".
        ParamInfo copy = first;
        copy.options[0].text = QStringLiteral("b");
        copy.options.append(ParamOption{2, QStringLiteral("c")});
        QCOMPARE(first.options.size(), 1);
        QCOMPARE(first.options.at(0).text, QStringLiteral("a"));
    }
};

QTEST_GUILESS_MAIN(ParameterFileTest)
#include "tst_parameterfile.moc"
