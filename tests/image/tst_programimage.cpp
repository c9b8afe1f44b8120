/*
 * QtTest checks of program-image helpers: firstParamOutsideImage, which returns the index of the
 * first parameter lying outside an image loaded at a base address, or -1; patchValue, which writes
 * an integer low byte first into a byte array and may grow it; and the contents of the template
 * binary in the source tree. paramsAt turns bare addresses into parameter tables, so rows state
 * only addresses. Rows and slots share no state.
 */
#include "image/programimage.h"

#include <QFile>
#include <QtTest>

namespace {
// Load address that every row's parameter addresses are relative to; firstParamOutsideImage
// receives it as its base.
constexpr quint32 base = 0x08000000;

// Every parameter gets size 4; other ParamInfo fields keep their defaults.
QVector<ParamInfo> paramsAt(const QVector<quint32> &addresses)
{
    QVector<ParamInfo> params;
    for (quint32 address : addresses) {
        ParamInfo param;
        param.address = address;
        param.size = 4;
        params.append(param);
    }
    return params;
}
} // namespace

class TestProgramImage : public QObject
{
    Q_OBJECT

private slots:
    void firstParamOutsideImage_data();
    void firstParamOutsideImage();
    void patchValue_data();
    void patchValue();
    void templateImageHoldsTheTemplateValues();
};

void TestProgramImage::firstParamOutsideImage_data()
{
    QTest::addColumn<QVector<quint32>>("addresses");
    QTest::addColumn<int>("count");
    QTest::addColumn<qint64>("imageSize");
    QTest::addColumn<int>("expected");

    // Together with the next row this pins the bound: in a 0x100-byte image offset 0x100 passes
    // and 0x101 fails, so the parameter's own 4 bytes need not fit.
    QTest::newRow("an offset equal to the image size passes")
        << QVector<quint32>{base, base + 0x100} << 2 << qint64(0x100) << -1;
    QTest::newRow("an offset one past the image size is refused")
        << QVector<quint32>{base, base + 0x101} << 2 << qint64(0x100) << 1;
    // An address below the base is refused, and its index, 1, is returned.
    QTest::newRow("an address below the base is refused")
        << QVector<quint32>{base, base - 1} << 2 << qint64(0x100) << 1;
    // Indices 1 and 2 both lie outside; only the lowest, 1, is reported.
    QTest::newRow("the first of several refused parameters is reported")
        << QVector<quint32>{base, base + 0x200, base + 0x300} << 3 << qint64(0x100) << 1;
    QTest::newRow("a count of zero tests nothing")
        << QVector<quint32>{base + 0x200} << 0 << qint64(0x100) << -1;
    QTest::newRow("parameters past the count are not tested")
        << QVector<quint32>{base, base + 0x200} << 1 << qint64(0x100) << -1;
    // A count of 5 over a one-entry table must stop at the table's end; the single entry at offset
    // 0 passes.
    QTest::newRow("a count beyond the table stops at its end")
        << QVector<quint32>{base} << 5 << qint64(0x100) << -1;
    // Offset 0 in an empty image passes, in line with the offset-equals-size row above.
    QTest::newRow("an empty image passes a parameter at the base")
        << QVector<quint32>{base} << 1 << qint64(0) << -1;
}

void TestProgramImage::firstParamOutsideImage()
{
    QFETCH(QVector<quint32>, addresses);
    QFETCH(int, count);
    QFETCH(qint64, imageSize);
    QFETCH(int, expected);

    QCOMPARE(::firstParamOutsideImage(paramsAt(addresses), count, base, imageSize), expected);
}

void TestProgramImage::patchValue_data()
{
    QTest::addColumn<QByteArray>("image");
    QTest::addColumn<quint32>("offset");
    QTest::addColumn<quint32>("value");
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("expectedOk");
    QTest::addColumn<QByteArray>("expectedImage");

    // Eight 0xff bytes, so every byte a patch writes stands out.
    const QByteArray erased = QByteArray::fromHex("ffffffffffffffff");
    // 0x3FC00000 at offset 2 lands as 00 00 c0 3f in bytes 2 to 5, lowest byte first.
    QTest::newRow("the bits of a float are written low byte first")
        << erased << 2u << 0x3FC00000u << 4 << true << QByteArray::fromHex("ffff0000c03fffff");
    QTest::newRow("size two writes only the low half")
        << erased << 0u << 0x12345678u << 2 << true << QByteArray::fromHex("7856ffffffffffff");
    // 70000 is 0x11170; size 2 keeps 0x1170, written as 70 11 at offsets 6 and 7, and the high 0x1
    // is dropped.
    QTest::newRow("a value wider than its size keeps its low bytes")
        << erased << 6u << 70000u << 2 << true << QByteArray::fromHex("ffffffffffff7011");
    QTest::newRow("size one writes one byte")
        << erased << 7u << 0x1234u << 1 << true << QByteArray::fromHex("ffffffffffffff34");
    // Size 3 still reports success but leaves every byte as it was.
    QTest::newRow("size three writes nothing") << erased << 0u << 0x123456u << 3 << true << erased;
    QTest::newRow("a value at the end grows the image by its size")
        << erased << 8u << 0x04030201u << 4 << true
        << QByteArray::fromHex("ffffffffffffffff01020304");
    // Offset 10 in an 8-byte image: bytes 8 and 9 become zero, then aa bb fill 10 and 11, giving
    // 12 bytes.
    QTest::newRow("a value past the end is preceded by zero bytes")
        << erased << 10u << 0xBBAAu << 2 << true << QByteArray::fromHex("ffffffffffffffff0000aabb");
    // Offset 6 with size 4 reaches byte 9: the image grows from 8 to 10 bytes and the first two
    // value bytes overwrite offsets 6 and 7.
    QTest::newRow("a value straddling the end grows the image by its tail")
        << erased << 6u << 0x04030201u << 4 << true << QByteArray::fromHex("ffffffffffff01020304");
    QTest::newRow("a huge offset is refused and the image kept")
        << erased << 0xFFFFFFF0u << 1u << 4 << false << erased;
    // The offset alone is inside the bound, but offset plus size 2 ends one byte past it, so the
    // bound applies to the end of the write.
    QTest::newRow("an offset reaching past the size bound is refused")
        << erased << quint32(maxPatchedImageSize - 1) << 1u << 2 << false << erased;
}

void TestProgramImage::patchValue()
{
    QFETCH(QByteArray, image);
    QFETCH(quint32, offset);
    QFETCH(quint32, value);
    QFETCH(int, size);
    QFETCH(bool, expectedOk);
    QFETCH(QByteArray, expectedImage);

    QCOMPARE(::patchValue(image, offset, value, size), expectedOk);
    // Compared as hex text, so a failure prints readable bytes.
    QCOMPARE(image.toHex(), expectedImage.toHex());
}

void TestProgramImage::templateImageHoldsTheTemplateValues()
{
    // The path is built from a compile-time source-directory macro, so the file is read from the
    // source tree, not the build tree.
    QFile file(QStringLiteral(TORVANE_SOURCE_DIR "/Template/Torvane.bin"));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.errorString()));
    const QByteArray image = file.readAll();

    QCOMPARE(image.size(), 0x8000);
    // Run mode 1, speed limit 3000, over-current 12.5f and fault mask 0xf, with erased
    // flash between and after them.
    QCOMPARE(image.mid(0x7C00, 16).toHex(), QByteArray("01ffffffb80bffff000048410f000000"));
    // Every byte from 0x7C10 to the end of the image must be 0xff.
    QCOMPARE(image.mid(0x7C10), QByteArray(0x8000 - 0x7C10, '\xff'));
}

QTEST_MAIN(TestProgramImage)
#include "tst_programimage.moc"
