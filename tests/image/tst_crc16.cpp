#include "image/crc16.h"

#include <QtTest>

class TestCrc16 : public QObject
{
    Q_OBJECT

private slots:
    void crc16_data();
    void crc16();
    void tableEnds();
    void everyLengthMatchesTheBitwiseDefinition();
    void formatCrc16_data();
    void formatCrc16();
};

void TestCrc16::crc16_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<quint16>("expected");

    QTest::newRow("the catalogue check string gives 31c3")
        << QByteArray("123456789") << quint16(0x31C3);
    QTest::newRow("an empty range gives zero") << QByteArray() << quint16(0x0000);
    QTest::newRow("one byte gives its table entry shifted in")
        << QByteArray("A") << quint16(0x58E5);
    // Bytes from 0x80 up go wrong when a signed char reaches the table index unmasked.
    QTest::newRow("a byte with its top bit set counts as unsigned")
        << QByteArray("\xff") << quint16(0x1EF0);
    QByteArray everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte.append(char(i));
    QTest::newRow("every byte value in turn") << everyByte << quint16(0x7E55);
}

void TestCrc16::crc16()
{
    QFETCH(QByteArray, data);
    QFETCH(quint16, expected);

    QCOMPARE(::crc16(data), expected);
    // The pointer form covers exactly the given length, here inside a longer buffer.
    const QByteArray padded = data + QByteArray("trailing");
    QCOMPARE(::crc16(padded.constData(), quint32(data.size())), expected);
}

void TestCrc16::tableEnds()
{
    const quint16 first[] = {0x0000, 0x1021, 0x2042, 0x3063, 0x4084, 0x50A5, 0x60C6, 0x70E7};
    const quint16 last[] = {0x2E93, 0x3EB2, 0x0ED1, 0x1EF0};
    for (int i = 0; i < 8; ++i)
        QCOMPARE(crc16Table[i], first[i]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(crc16Table[252 + i], last[i]);
}

// The register shifted through one bit at a time, as the polynomial defines it: the
// table-driven code must give the same for every length around its steps of eight.
void TestCrc16::everyLengthMatchesTheBitwiseDefinition()
{
    QByteArray data(100, '\0');
    for (int i = 0; i < data.size(); ++i)
        data[i] = char(i * 167 + 13);
    for (int length = 0; length <= data.size(); ++length) {
        quint16 reg = 0;
        for (int i = 0; i < length; ++i) {
            reg ^= quint16(quint8(data.at(i)) << 8);
            for (int bit = 0; bit < 8; ++bit)
                reg = quint16(reg & 0x8000 ? (reg << 1) ^ 0x1021 : reg << 1);
        }
        QCOMPARE(::crc16(data.constData(), quint32(length)), reg);
    }
}

void TestCrc16::formatCrc16_data()
{
    QTest::addColumn<quint16>("crc");
    QTest::addColumn<QString>("expected");

    QTest::newRow("zero keeps four digits") << quint16(0) << QStringLiteral("0000");
    QTest::newRow("a small value is padded with zeros")
        << quint16(0x00FF) << QStringLiteral("00ff");
    QTest::newRow("the check value") << quint16(0x31C3) << QStringLiteral("31c3");
    QTest::newRow("letters are lower case") << quint16(0xABCD) << QStringLiteral("abcd");
}

void TestCrc16::formatCrc16()
{
    QFETCH(quint16, crc);
    QFETCH(QString, expected);

    QCOMPARE(::formatCrc16(crc), expected);
}

QTEST_APPLESS_MAIN(TestCrc16)
#include "tst_crc16.moc"
