// The check of a loaded pair: one small pair for each kind of finding, and pairs that
// belong together, which give none.
#include "project/paircheck.h"

#include "pairfixture.h"
#include "projectnames.h"

#include <QTest>

namespace {

// Joins the numbers with bare commas, so an empty list gives an empty string, as in the row whose
// summary reads "titles= lost=".
QString numbersText(const QVector<qint32> &numbers)
{
    QStringList parts;
    for (const qint32 number : numbers)
        parts.append(QString::number(number));
    return parts.join(QLatin1Char(','));
}

// One line with a finding's kind, its structured details and its text, so that a row's
// expectation reads as what the window and the command-line tool would show.
QString summary(const Finding &finding)
{
    QString line = kindName(finding.kind);
    // Findings tied to no parameter print no "#n"; the TabListCut and TabsLineCut rows below
    // expect none.
    if (finding.param >= 0)
        line += QStringLiteral(" #%1").arg(finding.param);
    switch (finding.kind) {
    case FindingKind::NotAParameterFile:
        break;
    case FindingKind::TabsLineCut:
        line +=
            QStringLiteral(" titles=%1 lost=%2")
                .arg(finding.lostTitles.join(QLatin1Char(',')), numbersText(finding.lostNumbers));
        break;
    case FindingKind::TabListCut:
        line += QStringLiteral(" tab %1 lost=%2")
                    .arg(finding.tab)
                    .arg(numbersText(finding.lostNumbers));
        break;
    case FindingKind::ValueChanged:
        line += QStringLiteral(" %1 %2 -> %3")
                    .arg(changeName(finding.change), finding.fileText, finding.valueText);
        break;
    case FindingKind::OutOfRange:
        // The bounds print in decimal whatever the parameter's form, while valueText keeps the
        // value's own form. In the hexadecimal row, 0x2000 is shown next to 6000.
        line += QStringLiteral(" %1~%2 %3 -> %4")
                    .arg(QString::number(finding.rangeMin), QString::number(finding.rangeMax),
                         finding.valueText, finding.boundText);
        break;
    case FindingKind::ImageDiffers:
        line +=
            QStringLiteral(" image=%1 (%2) file=%3")
                .arg(finding.imageText, QString::number(finding.imageBits, 16), finding.valueText);
        break;
    case FindingKind::PastImageEnd:
        line += QStringLiteral(" bytes=%1").arg(finding.byteCount);
        break;
    case FindingKind::Overlap:
        line += QStringLiteral(" with #%1").arg(finding.otherParam);
        break;
    case FindingKind::SizeMismatch:
        line += QStringLiteral(" sizeof %1 not %2").arg(finding.size).arg(finding.expectedSize);
        break;
    case FindingKind::NotOnAnyTab:
        break;
    }
    // What follows ": " is the finding's message, compared whole, so any change in its wording
    // changes these rows.
    return line + QStringLiteral(": ") + finding.text;
}

} // namespace

class PairCheckTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

private slots:
    // Each row is a config built by pairConfig from parameter sections (plus optional common
    // keys), an image given as hex text, and the summaries expected in order.
    void eachKindOfFinding_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("imageHex");
        QTest::addColumn<QStringList>("findings");

        // Traced through the image: a at 0 is 01; b at 2 is b80b, that is 0x0bb8 = 3000; c at 4 is
        // 0f000000 = 15; d at 8 is 00004841, the float bits 0x41480000 = 12.5; e at c (addresses
        // are hex) is fdff, -3 as int16.
        QTest::newRow("a pair that belongs together has none")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=1\noptions=0|停止,1|正转",
                           "var=b 2\ntype=uint16_t\nsizeof=2\nvalue=3000\nrange=100~6000",
                           "var=c 4\ntype=uint32_t\nsizeof=4\nvalue=0x0000000f\nhexdisplay=1",
                           "var=d 8\ntype=float\nsizeof=4\nvalue=12.5\nrange=0~100",
                           "var=e c\ntype=int16_t\nsizeof=2\nvalue=-3"})
            << QByteArray("01ffb80b0f00000000004841fdff") << QStringList();

        // Range: read as the range check reads the value the editor shows.
        QTest::newRow("a value above its range crosses the upper bound")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=9000\nrange=100~6000"})
            << QByteArray("2823")
            << QStringList{"OutOfRange #0 100~6000 9000 -> 6000: 超出范围 100~6000: 9000"};
        // 3200 is 0x0032 = 50, below 100, so the lower bound is the one reported.
        QTest::newRow("a value below its range crosses the lower bound")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=50\nrange=100~6000"})
            << QByteArray("3200")
            << QStringList{"OutOfRange #0 100~6000 50 -> 100: 超出范围 100~6000: 50"};
        // 7017 is 0x1770 = 6000; the bounds themselves lie inside the range.
        QTest::newRow("a value on its bound is in range")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=6000\nrange=100~6000"})
            << QByteArray("7017") << QStringList();
        // The bytes 0000c942 are the float 100.5, so the comparison is on the number and not on
        // the raw bits.
        QTest::newRow("a float is ranged as a number")
            << pairConfig({"var=a 0\ntype=float\nsizeof=4\nvalue=100.5\nrange=0~100"})
            << QByteArray("0000c942")
            << QStringList{"OutOfRange #0 0~100 100.5 -> 100: 超出范围 0~100: 100.5"};
        // 0x2000 is 8192, above 6000; the message keeps the value's hex text while the bound stays
        // decimal.
        QTest::newRow("a hexadecimal value is ranged by its number")
            << pairConfig(
                   {"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=0x2000\nrange=0~6000\nhexdisplay=1"})
            << QByteArray("0020")
            << QStringList{"OutOfRange #0 0~6000 0x2000 -> 6000: 超出范围 0~6000: 0x2000"};
        // A range text with no "~" gives bounds 0~0, so any non-zero value is out of range.
        QTest::newRow("a range that is no range holds values to 0")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=5\nrange=abc"})
            << QByteArray("05") << QStringList{"OutOfRange #0 0~0 5 -> 0: 超出范围 0~0: 5"};
        // A parameter with options is not range-checked, even when its value 1 lies outside 5~6.
        QTest::newRow("a value chosen from options is not ranged")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=1\noptions=0|a,1|b\nrange=5~6"})
            << QByteArray("01") << QStringList();

        // Values that loading changes.
        QTest::newRow("uint8_t 0x1FF is masked to 255")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=0x1FF"}) << QByteArray("ff")
            << QStringList{
                   "ValueChanged #0 OutOfType 0x1FF -> 255: 值 0x1FF 超出类型 uint8_t, 载入为 255"};
        // 70000 is 0x11170; keeping the low 16 bits gives 0x1170 = 4464, stored as 7011.
        QTest::newRow("uint16_t 70000 is masked to 4464")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=70000"}) << QByteArray("7011")
            << QStringList{"ValueChanged #0 OutOfType 70000 -> 4464: 值 70000 超出类型 uint16_t, "
                           "载入为 4464"};
        // An unsigned type cannot hold -5, so the value loads as 0 and the change kind is Negative
        // rather than OutOfType.
        QTest::newRow("a negative value loads as 0")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=-5"}) << QByteArray("0000")
            << QStringList{"ValueChanged #0 Negative -5 -> 0: 负值 -5 载入为 0"};
        // A decimal comma is not read as a number, so the float becomes 0.0.
        QTest::newRow("a float with a decimal comma loads as 0")
            << pairConfig({"var=a 0\ntype=float\nsizeof=4\nvalue=1,5"}) << QByteArray("00000000")
            << QStringList{
                   "ValueChanged #0 NotANumber 1,5 -> 0.0: 值 \"1,5\" 不是数字, 载入为 0.0"};
        // 1e40 exceeds the largest single-precision float, so it loads as +infinity, whose bits
        // are 0000807f in the image.
        QTest::newRow("a float beyond single precision loads as infinity")
            << pairConfig({"var=a 0\ntype=float\nsizeof=4\nvalue=1e40"}) << QByteArray("0000807f")
            << QStringList{
                   "ValueChanged #0 OutOfType 1e40 -> inf: 值 1e40 超出类型 float, 载入为 inf"};
        // With no value key the file text is empty, hence the two spaces before "->".
        QTest::newRow("no value loads as 0")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1"}) << QByteArray("00")
            << QStringList{"ValueChanged #0 Empty  -> 0: 值为空, 载入为 0"};
        // The value 7 is kept (7 -> 7), so the image byte 07 matches and only NotAnOption is
        // reported.
        QTest::newRow("a value that is none of the options")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=7\noptions=0|a,1|b"})
            << QByteArray("07")
            << QStringList{"ValueChanged #0 NotAnOption 7 -> 7: 值 7 不在选项中"};
        // A type other than uint8_t with options gives no finding for a value that is one of its
        // options.
        QTest::newRow("options of another type load their value")
            << pairConfig({"var=a 0\ntype=enum\nsizeof=1\nvalue=1\noptions=0|a,1|b"})
            << QByteArray("01") << QStringList{};

        // The image against the file.
        QTest::newRow("the image holds another value")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=4000"}) << QByteArray("b80b")
            << QStringList{
                   "ImageDiffers #0 image=3000 (bb8) file=4000: 程序中的值 3000 与参数文件的值 "
                   "4000 不同"};
        // The image's 0e is 14, shown as 0x0000000e because hexdisplay formats both values the
        // same way.
        QTest::newRow("both values are shown in the parameter's form")
            << pairConfig({"var=a 0\ntype=uint32_t\nsizeof=4\nvalue=0x0000000f\nhexdisplay=1"})
            << QByteArray("0e000000")
            << QStringList{"ImageDiffers #0 image=0x0000000e (e) file=0x0000000f: 程序中的值 "
                           "0x0000000e 与参数文件的值 0x0000000f 不同"};
        // Address 2 with size 4 covers bytes 2 to 5 of a four-byte image, so 2 bytes lie past the
        // end.
        QTest::newRow("bytes past the image's end")
            << pairConfig({"var=a 2\ntype=uint32_t\nsizeof=4\nvalue=0"}) << QByteArray("00000000")
            << QStringList{"PastImageEnd #0 bytes=2: 有 2 字节超出程序文件末尾"};
        // Address 4 equals the image's size, so the pair still loads but both bytes lie past the
        // end. Address 5 in a four-byte image is refused at load time in the model tests.
        QTest::newRow("a parameter just past the image's end")
            << pairConfig({"var=a 4\ntype=uint16_t\nsizeof=2\nvalue=0"}) << QByteArray("00000000")
            << QStringList{"PastImageEnd #0 bytes=2: 有 2 字节超出程序文件末尾"};

        // The definition itself.
        QTest::newRow("two parameters sharing bytes")
            << pairConfig({"var=a 0\nname=转速\ntype=uint32_t\nsizeof=4\nvalue=1",
                           "var=b 2\ntype=uint16_t\nsizeof=2\nvalue=0"})
            << QByteArray("01000000")
            << QStringList{"Overlap #1 with #0: 与参数 \"转速\" 的字节重叠"};
        // b covers 0 to 3 and reaches furthest, so c at 3 (#0) and a at 1 (#1) are both reported
        // against b (#2). Findings follow table order, not address order.
        QTest::newRow("a parameter overlaps the one reaching furthest before it")
            << pairConfig({"var=c 3\ntype=uint8_t\nsizeof=1\nvalue=0",
                           "var=a 1\ntype=uint8_t\nsizeof=1\nvalue=0",
                           "var=b 0\ntype=uint32_t\nsizeof=4\nvalue=0"})
            << QByteArray("00000000")
            << QStringList{"Overlap #0 with #2: 与参数 \"b\" 的字节重叠",
                           "Overlap #1 with #2: 与参数 \"b\" 的字节重叠"};
        // At a shared address, the later parameter in the table is reported against the earlier
        // one.
        QTest::newRow("parameters at one address overlap in table order")
            << pairConfig({"var=a 0\ntype=uint16_t\nsizeof=2\nvalue=0",
                           "var=b 0\ntype=uint8_t\nsizeof=1\nvalue=0"})
            << QByteArray("0000") << QStringList{"Overlap #1 with #0: 与参数 \"a\" 的字节重叠"};
        QTest::newRow("a float of size 2")
            << pairConfig({"var=a 0\ntype=float\nsizeof=2\nvalue=0"}) << QByteArray("0000")
            << QStringList{"SizeMismatch #0 sizeof 2 not 4: sizeof 为 2, 类型 float 应为 4"};
        // Tab lists number parameters from 1 while findings number them from 0; "1,3,0" names only
        // the first parameter, so #1 (the tab list's 2) is on no tab, and the entries 3 and 0
        // raise nothing.
        QTest::newRow("a parameter that no tab lists")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=1\nvalue=0",
                           "var=b 1\ntype=uint8_t\nsizeof=1\nvalue=0"},
                          "tabs=A\ntab1param=1,3,0\n")
            << QByteArray("0000") << QStringList{"NotOnAnyTab #1: 不在任何标签页中, 不会被保存"};
        // For one parameter, the findings come as value change, range, image, size and tab. The
        // range and image findings use the loaded 255, not the file's text 0x1FF. "tabs=A" without
        // a tab1param leaves the parameter on no tab.
        QTest::newRow("one parameter's findings come in one order")
            << pairConfig({"var=a 0\ntype=uint8_t\nsizeof=2\nvalue=0x1FF\nrange=0~100"}, "tabs=A\n")
            << QByteArray("0000")
            << QStringList{
                   "ValueChanged #0 OutOfType 0x1FF -> 255: 值 0x1FF 超出类型 uint8_t, 载入为 255",
                   "OutOfRange #0 0~100 255 -> 100: 超出范围 0~100: 255",
                   "ImageDiffers #0 image=0 (0) file=255: 程序中的值 0 与参数文件的值 255 不同",
                   "SizeMismatch #0 sizeof 2 not 1: sizeof 为 2, 类型 uint8_t 应为 1",
                   "NotOnAnyTab #0: 不在任何标签页中, 不会被保存"};

        // Values longer than 260 bytes are cut; the check names what the cut lost.
        const QByteArray twoParams = "var=a 0\ntype=uint8_t\nsizeof=1\nvalue=0";
        const QByteArray twoParams2 = "var=b 1\ntype=uint8_t\nsizeof=1\nvalue=0";
        // "1," repeated 130 times fills exactly 260 bytes, so the cut falls just before the final
        // "2". Parameter 2 then loses its only tab, which adds a NotOnAnyTab finding.
        QTest::newRow("a tab list cut at 260 bytes loses its tail")
            << pairConfig({twoParams, twoParams2},
                          "tabs=A\ntab1param=" + QByteArray("1,").repeated(130) + "2\n")
            << QByteArray("0000")
            << QStringList{"TabListCut tab 0 lost=2: 标签页 \"A\" 的参数列表超过 260 字节被截断, "
                           "丢失参数 2",
                           "NotOnAnyTab #1: 不在任何标签页中, 不会被保存"};
        // 129 copies of "1," fill 258 bytes, so the cut falls after "12" inside 123; the whole
        // number is reported lost, not its cut part.
        QTest::newRow("a number the cut falls in is lost whole")
            << pairConfig({twoParams, twoParams2},
                          "tabs=A\ntab1param=" + QByteArray("1,").repeated(129) + "123,2\n")
            << QByteArray("0000")
            << QStringList{"TabListCut tab 0 lost=123,2: 标签页 \"A\" 的参数列表超过 260 "
                           "字节被截断, 丢失参数 123, 2",
                           "NotOnAnyTab #1: 不在任何标签页中, 不会被保存"};
        // Twelve numbers are lost; lostNumbers keeps all of them, while the message names the
        // first ten and then the total of 12.
        QTest::newRow("a long loss is counted after the first ten")
            << pairConfig({twoParams, twoParams2},
                          "tabs=A\ntab1param=" + QByteArray("1,").repeated(130) +
                              "2,3,4,5,6,7,8,9,10,11,12,13\n")
            << QByteArray("0000")
            << QStringList{"TabListCut tab 0 lost=2,3,4,5,6,7,8,9,10,11,12,13: 标签页 \"A\" "
                           "的参数列表超过 260 字节被截断, 丢失参数 2, 3, 4, 5, 6, 7, 8, 9, 10, "
                           "11 等 12 个",
                           "NotOnAnyTab #1: 不在任何标签页中, 不会被保存"};
        // "A|" plus 258 x's fills exactly 260 bytes, so "|C|D" is lost. The lists of tabs 3 and 4,
        // which hold parameters 2 and 0, are reported lost with them.
        QTest::newRow("the tabs line cut at 260 bytes loses the tabs past it")
            << pairConfig({twoParams, twoParams2},
                          "tabs=A|" + QByteArray(258, 'x') +
                              "|C|D\ntab1param=1\ntab2param=1\ntab3param=2\ntab4param=0\n")
            << QByteArray("0000")
            << QStringList{"TabsLineCut titles=C,D lost=2,0: 标签页列表超过 260 字节被截断, "
                           "丢失标签页 \"C\", \"D\"",
                           "NotOnAnyTab #1: 不在任何标签页中, 不会被保存"};
        // "A|", 257 x's and the separator fill exactly 260 bytes. The row expects the third tab to
        // remain, nothing to be reported lost, and tab3param still to place parameter 2, so no
        // NotOnAnyTab finding appears.
        QTest::newRow("a tabs line cut within a title keeps the tab")
            << pairConfig({twoParams, twoParams2},
                          "tabs=A|" + QByteArray(257, 'x') +
                              "|CD\ntab1param=1\ntab2param=1\ntab3param=2\n")
            << QByteArray("0000")
            << QStringList{"TabsLineCut titles= lost=: 标签页列表超过 260 字节被截断"};
    }

    void eachKindOfFinding()
    {
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, imageHex);
        QFETCH(QStringList, findings);
        // The image is decoded from its hex text before loading; every row must load, because
        // findings are reported only for a loaded pair.
        const PairLoad load = m_files.load(config, QByteArray::fromHex(imageHex));
        QVERIFY(load.ok());
        QStringList found;
        for (const Finding &finding : checkPair(load.project))
            found.append(summary(finding));
        // The comparison is on ordered lists, so the order of the findings matters as well as
        // their content.
        QCOMPARE(found, findings);
    }

    // The template pair shipped in the source tree must give no findings; any edit to
    // Template/Torvane.ini or Torvane.bin has to keep the two consistent.
    void theTemplatePairIsClean()
    {
        const PairLoad load = loadPair(sourcePath(QStringLiteral("Template/Torvane.ini")),
                                       sourcePath(QStringLiteral("Template/Torvane.bin")));
        QVERIFY(load.ok());
        QVERIFY(checkPair(load.project).isEmpty());
    }
};

// Runs under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(PairCheckTest)
#include "tst_paircheck.moc"
