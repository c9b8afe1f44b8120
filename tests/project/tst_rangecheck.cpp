// The range check: a number outside the parameter's range becomes the bound it crossed.
#include "project/rangecheck.h"

#include <QTest>

class RangeCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void clampedText_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("result");
        const QString u16 = QStringLiteral("uint16_t");
        // 150 is above 100, so the text becomes the upper bound in decimal.
        QTest::newRow("above the range") << u16 << "0~100"
                                         << "150"
                                         << "100";
        // A value inside the range is returned as typed, blanks included.
        QTest::newRow("inside the range, with blanks") << u16 << "0~100"
                                                       << " 50 "
                                                       << " 50 ";
        QTest::newRow("below the range") << u16 << "1~100"
                                         << "0"
                                         << "1";
        // 0x20 is 32, inside 1~100, so its hex text stays.
        QTest::newRow("hexadecimal counts as its value") << u16 << "1~100"
                                                         << "0x20"
                                                         << "0x20";
        // 0x200 is 512, above 100, and is replaced by the decimal bound.
        QTest::newRow("hexadecimal above the range") << u16 << "1~100"
                                                     << "0x200"
                                                     << "100";
        // Text that is not a number is returned unchanged, so another step has to reject it; for
        // an unsigned type a minus sign makes the text no number.
        QTest::newRow("not a number is left for the save") << u16 << "1~100"
                                                           << "abc"
                                                           << "abc";
        QTest::newRow("a minus sign is no number") << u16 << "0~100"
                                                   << "-5"
                                                   << "-5";
        QTest::newRow("empty text stays empty") << u16 << "1~100"
                                                << ""
                                                << "";
        // 7 is below 10 and above 5 at once; the row expects 5, so the upper bound decides.
        QTest::newRow("bounds in the wrong order end on the upper") << u16 << "10~5"
                                                                    << "7"
                                                                    << "5";
        // With no "~" the test leaves ParamInfo's default bounds, and the row expects the value to
        // clamp to 0.
        QTest::newRow("a range text without bounds clamps to 0") << u16 << "abc"
                                                                 << "5"
                                                                 << "0";
        // An empty range text means no check at all.
        QTest::newRow("no range") << u16 << ""
                                  << "999999"
                                  << "999999";
        // 3000000000 exceeds the signed 32-bit maximum but stays below the bound, so the
        // comparison must be unsigned.
        QTest::newRow("beyond the signed range") << "uint32_t"
                                                 << "0~4000000000"
                                                 << "3000000000"
                                                 << "3000000000";
        QTest::newRow("beyond the upper bound near 2^32") << "uint32_t"
                                                          << "0~4000000000"
                                                          << "4000000001"
                                                          << "4000000000";
        // Despite the row's name, this test never sets hexdisplay; 300 is above 255 and becomes
        // the decimal bound.
        QTest::newRow("hexdisplay still gets decimal bounds") << "uint8_t"
                                                              << "0~255"
                                                              << "300"
                                                              << "255";
        QTest::newRow("0xff inside 0~255") << "uint8_t"
                                           << "0~255"
                                           << "0xff"
                                           << "0xff";
        QTest::newRow("a float above the range") << "float"
                                                 << "0~10"
                                                 << "12.5"
                                                 << "10";
        QTest::newRow("a float inside the range") << "float"
                                                  << "0~10"
                                                  << "2.5"
                                                  << "2.5";
        QTest::newRow("a float below the range") << "float"
                                                 << "1~10"
                                                 << "0.5"
                                                 << "1";
        // "1,5" is no number for a float, so it is returned unchanged.
        QTest::newRow("a float that is no number") << "float"
                                                   << "0~10"
                                                   << "1,5"
                                                   << "1,5";
        // Only the types these rows check are clamped; int16_t is passed through as it is.
        QTest::newRow("another type is not checked") << "int16_t"
                                                     << "0~10"
                                                     << "50"
                                                     << "50";
    }

    void clampedText()
    {
        QFETCH(QString, type);
        QFETCH(QString, range);
        QFETCH(QString, text);
        QFETCH(QString, result);
        ParamInfo param;
        param.type = type;
        param.rangeText = range;
        // The bounds are parsed as unsigned 32-bit numbers, so 4000000000 fits; a row without
        // exactly one "~" leaves both bounds at their defaults.
        const QStringList bounds = range.split(QLatin1Char('~'));
        if (bounds.size() == 2) {
            param.rangeMin = bounds.at(0).toUInt();
            param.rangeMax = bounds.at(1).toUInt();
        }
        QCOMPARE(::clampedText(param, text), result);
    }
};

// No application object is created, since clampedText works on plain values.
QTEST_APPLESS_MAIN(RangeCheckTest)
#include "tst_rangecheck.moc"
