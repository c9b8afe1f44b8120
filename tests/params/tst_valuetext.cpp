// The text of values: the number syntax, and the form the editor shows and the file stores.
#include "params/valuetext.h"

#include <QTest>
#include <cmath>
#include <limits>

class ValueTextTest : public QObject
{
    Q_OBJECT

private slots:
    // Each row gives a text, whether it is a number, and the value expected from it, which is 0
    // for every text that is not one. Hexadecimal needs a 0x or 0X prefix, blanks around the text
    // are ignored, and the only limit is the 32-bit value, not the number of digits.
    void numberSyntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<quint32>("value");
        // 0x1F is 16 + 15 = 31.
        QTest::newRow("hexadecimal") << "0x1F" << true << 31u;
        QTest::newRow("upper-case prefix with blanks") << "  0X1f \t" << true << 31u;
        QTest::newRow("decimal") << "31" << true << 31u;
        // Without the prefix the letter F makes the whole text fail rather than reading as
        // hexadecimal.
        QTest::newRow("hex digits without a prefix") << "1F" << false << 0u;
        QTest::newRow("a minus sign") << "-1" << false << 0u;
        QTest::newRow("trailing letters") << "12abc" << false << 0u;
        QTest::newRow("empty text") << "" << false << 0u;
        // 2^32 − 1 is the largest value a quint32 holds, so it is accepted in both notations.
        QTest::newRow("the largest number") << "4294967295" << true << 4294967295u;
        QTest::newRow("the largest hexadecimal") << "0xffffffff" << true << 4294967295u;
        // 2^32 no longer fits in 32 bits, so it is rejected instead of wrapping to 0.
        QTest::newRow("one more than 32 bits") << "4294967296" << false << 0u;
        QTest::newRow("nine decimal digits") << "999999999" << true << 999999999u;
        QTest::newRow("eight hexadecimal digits") << "0xFfFfFfFe" << true << 4294967294u;
        // Leading zeros do not count toward any width: nine hex digits still read as 15.
        QTest::newRow("nine hexadecimal digits of zeros") << "0x00000000f" << true << 15u;
        QTest::newRow("leading zeros beyond ten digits") << "00000000042" << true << 42u;
        QTest::newRow("a decimal point") << "1.5" << false << 0u;
    }

    void numberSyntax()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(quint32, value);
        // ok starts as the opposite of the expected answer, so the row passes only if parseNumber
        // actually writes the flag, whether it succeeds or fails.
        bool ok = !isNumber;
        QCOMPARE(parseNumber(text, &ok), value);
        QCOMPARE(ok, isNumber);
        // parseUnsigned has to agree with parseNumber, giving 0 for every rejected text.
        QCOMPARE(parseUnsigned(text), value);
    }

    // The expected texts never use an exponent. Every whole number ends in ".0", and a large float
    // is written as the exact integer it holds. The digits after the point are those that read
    // back to the same float, not the digits the value was typed with.
    void formatFloat_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a half") << 12.5f << "12.5";
        QTest::newRow("a whole number keeps one zero") << 3.0f << "3.0";
        QTest::newRow("trailing zeros of a whole number") << 100.0f << "100.0";
        QTest::newRow("three decimals") << 0.125f << "0.125";
        QTest::newRow("a tenth, which no float holds exactly") << 0.1f << "0.1";
        QTest::newRow("zero") << 0.0f << "0.0";
        // The sign of negative zero is kept, and the bit comparison in formatFloat tells −0.0
        // apart from 0.0.
        QTest::newRow("negative zero keeps its sign") << -0.0f << "-0.0";
        QTest::newRow("negative") << -0.25f << "-0.25";
        // 1e20f holds exactly 100000002004087734272, and every digit of it is written.
        QTest::newRow("a large whole number in full") << 1e20f << "100000002004087734272.0";
        // 1234.5678f is stored as about 1234.567749, and the shorter text 1234.5677 reads back to
        // that same float.
        QTest::newRow("more than three decimals are kept") << 1234.5678f << "1234.5677";
        QTest::newRow("a tenth of a thousandth") << 0.0001f << "0.0001";
        QTest::newRow("four ten-thousandths") << 0.0004f << "0.0004";
        QTest::newRow("five ten-thousandths") << 0.0005f << "0.0005";
        QTest::newRow("a typed value keeps its digits") << 15.7777f << "15.7777";
        QTest::newRow("2.0004 is not 2.0") << 2.0004f << "2.0004";
        QTest::newRow("five decimals") << 1.23456f << "1.23456";
        QTest::newRow("a millionth") << 1e-6f << "0.000001";
        QTest::newRow("below a millionth, still no exponent") << 1.5e-7f << "0.00000015";
        QTest::newRow("a negative ten-millionth") << -1e-7f << "-0.0000001";
        // denorm_min is 2^-149, written as its single nonzero digit in the 45th decimal place.
        QTest::newRow("the smallest float, digit by digit")
            << std::numeric_limits<float>::denorm_min()
            << "0.000000000000000000000000000000000000000000001";
        QTest::newRow("the largest float in full")
            << std::numeric_limits<float>::max() << "340282346638528859811704183484516925440.0";
        QTest::newRow("infinity") << std::numeric_limits<float>::infinity() << "inf";
    }

    // Every finite float's text reads back as the same float, and the three-decimal form
    // stays wherever it does.
    void formatFloat()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        // The scope operator reaches the free function, which the slot of the same name would
        // otherwise hide.
        QCOMPARE(::formatFloat(value), text);
        // Bits are compared because QCOMPARE on floats is fuzzy and would let a nearby float, or a
        // zero of the other sign, pass.
        QCOMPARE(floatBits(parseFloat(text)), floatBits(value));
    }

    void formatFloatReadsBackWithoutAnExponentForEveryBinade()
    {
        // One float of each binade, with a mantissa that needs all its digits.
        for (int exponent = -149; exponent <= 127; ++exponent) {
            // 1.2345678 × 2^127 ≈ 2.1e38 stays below the largest float, so no value overflows. At
            // the low end the values are subnormal and keep fewer mantissa bits.
            const float value = std::ldexp(1.2345678f, exponent);
            const QString text = ::formatFloat(value);
            QVERIFY2(floatBits(parseFloat(text)) == floatBits(value), qPrintable(text));
            QVERIFY2(!text.contains(QLatin1Char('e')), qPrintable(text));
        }
    }

    // With hexdisplay equal to 1, an unsigned type is shown as 0x plus two lowercase digits per
    // byte of its type: 2, 4 or 8. A float is shown from its bits whatever hexdisplay says, and
    // any other type yields empty text.
    void formatValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("hexDisplay");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("uint8_t decimal") << "uint8_t" << 0 << 10u << "10";
        QTest::newRow("uint8_t hexadecimal") << "uint8_t" << 1 << 10u << "0x0a";
        QTest::newRow("uint16_t hexadecimal") << "uint16_t" << 1 << 10u << "0x000a";
        QTest::newRow("uint32_t hexadecimal") << "uint32_t" << 1 << 10u << "0x0000000a";
        // The value is held as a quint32 and shown unsigned, so 2^31 does not turn negative.
        QTest::newRow("2^31 in unsigned decimal") << "uint32_t" << 0 << 2147483648u << "2147483648";
        QTest::newRow("2^32-1 in unsigned decimal")
            << "uint32_t" << 0 << 4294967295u << "4294967295";
        QTest::newRow("2^31 in hexadecimal") << "uint32_t" << 1 << 2147483648u << "0x80000000";
        // The bits 0x41480000 have exponent 130, which gives 2^3, and mantissa 1.5625, so 1.5625 ×
        // 8 = 12.5.
        QTest::newRow("float ignores hexdisplay") << "float" << 1 << 0x41480000u << "12.5";
        QTest::newRow("another type shows nothing") << "int16_t" << 0 << 5u << "";
        QTest::newRow("hexdisplay other than 1 is decimal") << "uint8_t" << 2 << 10u << "10";
    }

    void formatValue()
    {
        QFETCH(QString, type);
        QFETCH(int, hexDisplay);
        QFETCH(quint32, value);
        QFETCH(QString, text);
        ParamInfo param;
        param.type = type;
        param.hexDisplay = hexDisplay;
        param.value = value;
        // The scope operator is needed because the slot shares the function's name.
        QCOMPARE(::formatValue(param), text);
        // What is shown reads back to the same value.
        if (type.startsWith(QLatin1String("uint")))
            QCOMPARE(parseUnsigned(text), value);
    }

    // Each row gives the bits that readValue yields and whether the text fitted the type exactly.
    // Text that is too wide is masked to the type's size, and anything unreadable gives 0 and is
    // not exact.
    void readValue_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("bits");
        QTest::addColumn<bool>("exact");
        QTest::newRow("uint32_t hexadecimal") << "uint32_t"
                                              << "0x10" << 16u << true;
        // 70000 − 65536 = 4464, which is the low 16 bits.
        QTest::newRow("uint16_t beyond 16 bits is masked") << "uint16_t"
                                                           << "70000" << 4464u << false;
        // 0x1FF masked to 8 bits is 0xFF = 255.
        QTest::newRow("uint8_t 0x1FF is masked") << "uint8_t"
                                                 << "0x1FF" << 255u << false;
        QTest::newRow("uint8_t 255") << "uint8_t"
                                     << "255" << 255u << true;
        QTest::newRow("a minus sign reads as 0") << "uint16_t"
                                                 << "-5" << 0u << false;
        QTest::newRow("not a number reads as 0") << "uint16_t"
                                                 << "abc" << 0u << false;
        QTest::newRow("empty text reads as 0") << "uint8_t"
                                               << "" << 0u << false;
        QTest::newRow("float 1e3") << "float"
                                   << "1e3" << floatBits(1000.0f) << true;
        QTest::newRow("float with a comma reads as 0") << "float"
                                                       << "1,5" << 0u << false;
        // 1e40 exceeds the largest float, about 3.4e38, so the bits are those of infinity and the
        // reading is not exact.
        QTest::newRow("float beyond single precision") << "float"
                                                       << "1e40" << floatBits(INFINITY) << false;
        QTest::newRow("another type reads nothing") << "int16_t"
                                                    << "5" << 0u << false;
        QTest::newRow("type names match case") << "UINT8_T"
                                               << "5" << 0u << false;
    }

    void readValue()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(quint32, bits);
        QFETCH(bool, exact);
        const ValueReading reading = ::readValue(type, text);
        QCOMPARE(reading.bits, bits);
        QCOMPARE(reading.exact, exact);
    }

    // Whenever a parameter has options its value is written in decimal. This holds whatever
    // hexdisplay says, for a type that formatValue shows nothing for, and for values that match no
    // option.
    void writtenTextFollowsTheForm_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<bool>("options");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("an option in decimal, whatever hexdisplay says")
            << "uint32_t" << true << 2u << "2";
        QTest::newRow("an option of 2^31 and more reads back")
            << "uint32_t" << true << 3000000000u << "3000000000";
        QTest::newRow("an option of another type") << "int16_t" << true << 7u << "7";
        QTest::newRow("a number with hexdisplay") << "uint32_t" << false << 15u << "0x0000000f";
        QTest::newRow("another type writes nothing") << "int16_t" << false << 7u << "";
    }

    void writtenTextFollowsTheForm()
    {
        QFETCH(QString, type);
        QFETCH(bool, options);
        QFETCH(quint32, value);
        QFETCH(QString, text);
        ParamInfo param;
        param.type = type;
        // hexdisplay is always 1 here, so the rows show where options override it.
        param.hexDisplay = 1;
        if (options)
            param.options = {ParamOption{2, QStringLiteral("two")}};
        const std::optional<QString> written = writtenValueText(param, value);
        // An empty expected text stands for no written value at all.
        QCOMPARE(written.has_value(), !text.isEmpty());
        QCOMPARE(written.value_or(QString()), text);
    }

    void floatText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<float>("value");
        QTest::newRow("an exponent") << "1e3" << true << 1000.0f;
        QTest::newRow("blanks around") << " 2.5 " << true << 2.5f;
        QTest::newRow("a decimal comma") << "1,5" << false << 0.0f;
        QTest::newRow("no number") << "abc" << false << 0.0f;
        // isFloatText rejects the text, even though parseFloat still gives infinity for it.
        QTest::newRow("beyond single precision") << "1e40" << false << float(INFINITY);
    }

    void floatText()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(float, value);
        QCOMPARE(isFloatText(text), valid);
        QCOMPARE(parseFloat(text), value);
    }
};

// The tests need no application object beyond what QTest sets up.
QTEST_APPLESS_MAIN(ValueTextTest)
#include "tst_valuetext.moc"
