// Reading a parameter's value from the image's bytes, as patching writes it.
#include "project/imagevalue.h"

#include <QTest>

#include <optional>

// Registers std::optional<quint32> with Qt's meta-type system so that it can serve as a data
// column and be read back with QFETCH; an empty optional is the expected result for reads the
// image cannot answer.
Q_DECLARE_METATYPE(std::optional<quint32>)

class ImageValueTest : public QObject
{
    Q_OBJECT

private slots:
    void imageValue_data()
    {
        QTest::addColumn<quint32>("address");
        QTest::addColumn<int>("size");
        QTest::addColumn<std::optional<quint32>>("bits");
        using Bits = std::optional<quint32>;
        // The image below is based at 0x1000: 01 02 03 04 05 06.
        QTest::newRow("one byte") << 0x1001u << 1 << Bits(0x02);
        // Byte 01 sits at 0x1000 and byte 02 at 0x1001; little-endian puts the lower address in
        // the low byte, so the expected value is 0x0201.
        QTest::newRow("two bytes, little-endian") << 0x1000u << 2 << Bits(0x0201);
        // The bytes at 0x1002 to 0x1005 are the last four, 03 04 05 06, read as 0x06050403; a read
        // that ends exactly at the image's end still gives a value.
        QTest::newRow("four bytes ending at the image's end") << 0x1002u << 4 << Bits(0x06050403);
        // 0x1003 plus 4 ends at 0x1007, one byte past the image's end at 0x1006, so not even a
        // partial value is expected.
        QTest::newRow("four bytes reaching one past the end") << 0x1003u << 4 << Bits();
        QTest::newRow("the first byte at the end") << 0x1006u << 1 << Bits();
        // The address is one below the base of 0x1000, so it has no offset in the image.
        QTest::newRow("an address below the base") << 0x0FFFu << 1 << Bits();
        // Only sizes 1, 2 and 4 give a value in these rows; 3 gives none, even though all three
        // bytes lie inside the image.
        QTest::newRow("a size that is never patched") << 0x1000u << 3 << Bits();
        // A size of 0 gives no value rather than 0.
        QTest::newRow("no size") << 0x1000u << 0 << Bits();
    }

    void imageValue()
    {
        QFETCH(quint32, address);
        QFETCH(int, size);
        QFETCH(std::optional<quint32>, bits);
        ParamInfo param;
        param.address = address;
        param.size = size;
        // Only the address and size are set; the other fields keep ParamInfo's defaults. The
        // leading :: reaches the free function that this slot's name hides.
        QCOMPARE(::imageValue(QByteArray::fromHex("010203040506"), 0x1000, param), bits);
    }
};

QTEST_GUILESS_MAIN(ImageValueTest)
#include "tst_imagevalue.moc"
