// The text of values: the number syntax, and the form the editor shows and the file stores.
#include "params/valuetext.h"

#include <QTest>
#include <cmath>

class ValueTextTest : public QObject
{
    Q_OBJECT

private slots:
    void numberSyntax_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("isNumber");
        QTest::addColumn<quint32>("value");
        QTest::newRow("hexadecimal") << "0x1F" << true << 31u;
        QTest::newRow("upper-case prefix with blanks") << "  0X1f \t" << true << 31u;
        QTest::newRow("decimal") << "31" << true << 31u;
        QTest::newRow("hex digits without a prefix") << "1F" << false << 0u;
        QTest::newRow("a minus sign") << "-1" << false << 0u;
        QTest::newRow("trailing letters") << "12abc" << false << 0u;
        QTest::newRow("empty text") << "" << false << 0u;
        QTest::newRow("the largest number") << "4294967295" << true << 4294967295u;
        QTest::newRow("the largest hexadecimal") << "0xffffffff" << true << 4294967295u;
        QTest::newRow("one more than 32 bits") << "4294967296" << false << 0u;
        QTest::newRow("nine decimal digits") << "999999999" << true << 999999999u;
        QTest::newRow("eight hexadecimal digits") << "0xFfFfFfFe" << true << 4294967294u;
        QTest::newRow("nine hexadecimal digits of zeros") << "0x00000000f" << true << 15u;
        QTest::newRow("leading zeros beyond ten digits") << "00000000042" << true << 42u;
        QTest::newRow("a decimal point") << "1.5" << false << 0u;
    }

    void numberSyntax()
    {
        QFETCH(QString, text);
        QFETCH(bool, isNumber);
        QFETCH(quint32, value);
        bool ok = !isNumber;
        QCOMPARE(parseNumber(text, &ok), value);
        QCOMPARE(ok, isNumber);
        QCOMPARE(parseUnsigned(text), value);
    }

    void formatFloat_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("a half") << 12.5f << "12.5";
        QTest::newRow("a whole number keeps one zero") << 3.0f << "3.0";
        QTest::newRow("trailing zeros of a whole number") << 100.0f << "100.0";
        QTest::newRow("three decimals") << 0.125f << "0.125";
        QTest::newRow("rounded to three decimals") << 1234.5678f << "1234.568";
        QTest::newRow("too small to show") << 0.0004f << "0.0";
        QTest::newRow("zero") << 0.0f << "0.0";
        QTest::newRow("negative") << -0.25f << "-0.25";
        QTest::newRow("2.0004 as the file stores it") << 2.0004f << "2.0";
    }

    void formatFloat()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(::formatFloat(value), text);
    }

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
        QTest::newRow("2^31 in unsigned decimal") << "uint32_t" << 0 << 2147483648u << "2147483648";
        QTest::newRow("2^32-1 in unsigned decimal")
            << "uint32_t" << 0 << 4294967295u << "4294967295";
        QTest::newRow("2^31 in hexadecimal") << "uint32_t" << 1 << 2147483648u << "0x80000000";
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
        QCOMPARE(::formatValue(param), text);
        // What is shown reads back to the same value.
        if (type.startsWith(QLatin1String("uint")))
            QCOMPARE(parseUnsigned(text), value);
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

QTEST_APPLESS_MAIN(ValueTextTest)
#include "tst_valuetext.moc"
