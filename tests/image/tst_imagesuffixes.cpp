/*
 * Table-driven QtTest checks of three suffix helpers: how a path's last suffix picks an
 * ImageFormat, which suffix a format is saved under given the path it was opened from, and the
 * exact file-dialog filter strings. Each _data slot fills rows that QtTest feeds one at a time to
 * the slot of the same name, which fetches the columns and compares one call's result. No state is
 * shared between slots.
 */
#include "image/imageformat.h"

#include <QtTest>

// Registered so ImageFormat can be a test column and pass through QFETCH and QCOMPARE.
Q_DECLARE_METATYPE(ImageFormat)

class TestImageSuffixes : public QObject
{
    Q_OBJECT

private slots:
    void imageFormatOf_data();
    void imageFormatOf();
    void savedSuffix_data();
    void savedSuffix();
    void filtersOfferBinariesThenEveryFormat();
};

void TestImageSuffixes::imageFormatOf_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<ImageFormat>("expected");

    QTest::newRow("a .bin file is a binary")
        << QStringLiteral("/fw/motor.bin") << ImageFormat::Binary;
    QTest::newRow(".hex is Intel HEX") << QStringLiteral("motor.hex") << ImageFormat::IntelHex;
    QTest::newRow("the suffix counts without regard to case")
        << QStringLiteral("MOTOR.HEX") << ImageFormat::IntelHex;
    // Both cases of an S-record suffix are covered; addRow formats the suffix into the row name so
    // every row name stays distinct.
    for (const char *suffix : {"srec", "s19", "s28", "s37", "mot", "S19"})
        QTest::addRow(".%s is S-record", suffix)
            << QStringLiteral("motor.") + QLatin1String(suffix) << ImageFormat::SRecord;
    // ".bak" is no known suffix, so the earlier ".hex" is ignored and the file falls back to
    // Binary.
    QTest::newRow("only the last suffix counts")
        << QStringLiteral("motor.hex.bak") << ImageFormat::Binary;
    // The suffix comes from the file name alone; "motor" has none, so the dot in the folder name
    // must not make it HEX.
    QTest::newRow("a folder named like a HEX file does not count")
        << QStringLiteral("/fw.hex/motor") << ImageFormat::Binary;
    QTest::newRow("any other suffix is a binary")
        << QStringLiteral("motor.img") << ImageFormat::Binary;
}

void TestImageSuffixes::imageFormatOf()
{
    QFETCH(QString, path);
    QFETCH(ImageFormat, expected);

    QCOMPARE(::imageFormatOf(path), expected);
}

void TestImageSuffixes::savedSuffix_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QString>("openedPath");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a binary saves as .bin whatever its name")
        << ImageFormat::Binary << QStringLiteral("motor.img") << QStringLiteral(".bin");
    QTest::newRow("HEX saves as .hex")
        << ImageFormat::IntelHex << QStringLiteral("MOTOR.HEX") << QStringLiteral(".hex");
    // For S-record the opened suffix "S28" is kept but folded to lower case.
    QTest::newRow("S-record keeps its own suffix in lower case")
        << ImageFormat::SRecord << QStringLiteral("motor.S28") << QStringLiteral(".s28");
    QTest::newRow("a .mot file stays .mot")
        << ImageFormat::SRecord << QStringLiteral("motor.mot") << QStringLiteral(".mot");
    // ".txt" is no S-record suffix, so the default ".srec" is used instead.
    QTest::newRow("S-record under another name saves as .srec")
        << ImageFormat::SRecord << QStringLiteral("motor.txt") << QStringLiteral(".srec");
}

void TestImageSuffixes::savedSuffix()
{
    QFETCH(ImageFormat, format);
    QFETCH(QString, openedPath);
    QFETCH(QString, expected);

    QCOMPARE(::savedSuffix(format, openedPath), expected);
}

void TestImageSuffixes::filtersOfferBinariesThenEveryFormat()
{
    // Order matters: the binary-only filter comes first, then one filter listing every suffix the
    // readers accept.
    QCOMPARE(programFileFilters(),
             QStringList({QStringLiteral("bin file(*.bin)"),
                          QStringLiteral("程序文件(*.bin *.hex *.srec *.s19 *.s28 *.s37 *.mot)")}));
}

QTEST_GUILESS_MAIN(TestImageSuffixes)
#include "tst_imagesuffixes.moc"
