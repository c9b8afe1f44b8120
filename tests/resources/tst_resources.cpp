/*
 * Checks the application's resource files against the formats they are stored in, reading the
 * bytes directly where a decoder would hide the layout. PNG headers are read for size, bit depth
 * and colour type, and the decoded images are checked for a transparent corner or a white left
 * edge. The ICO file's directory and bitmap headers are parsed by hand, and each stored bitmap is
 * compared pixel for pixel, and mask bit for mask bit, with the PNG icon of the same size. The
 * manifest is scanned with an XML reader, and the resource script is compiled with MinGW windres
 * and then converted back to script form to look for key fragments.
 */
#include <QDataStream>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtEndian>
#include <QtTest>

namespace {

// PNG colour types
constexpr int rgb = 2;
// Colour type 2 is truecolour without alpha, 6 is truecolour with alpha.
constexpr int rgba = 6;

QString resourcePath(const QString &name)
{
    // TORVANE_SOURCE_DIR must expand to a string literal for this concatenation; an empty name
    // yields the resources directory itself, which the windres test uses as working directory.
    return QStringLiteral(TORVANE_SOURCE_DIR "/resources/") + name;
}

QByteArray readResource(const QString &name)
{
    QFile file(resourcePath(name));
    // An unreadable file gives an empty array, so each test then fails on a size or parse check.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// One 16-byte ICO directory entry in file order: four single bytes, two 16-bit fields, then the
// image's byte count and its offset from the start of the file.
struct IcoEntry
{
    quint8 width = 0, height = 0, colours = 0, reserved = 0;
    quint16 planes = 0, bitCount = 0;
    quint32 bytes = 0, offset = 0;
};

QList<IcoEntry> readIcoDirectory(const QByteArray &ico, quint16 *type)
{
    // The 6-byte header holds reserved, type and count, little-endian like every ICO field.
    QDataStream in(ico);
    in.setByteOrder(QDataStream::LittleEndian);
    quint16 reserved = 0, count = 0;
    in >> reserved >> *type >> count;
    QList<IcoEntry> entries;
    // A nonzero reserved field yields no entries at all.
    for (int i = 0; i < count && reserved == 0; ++i) {
        IcoEntry e;
        in >> e.width >> e.height >> e.colours >> e.reserved >> e.planes >> e.bitCount >> e.bytes >>
            e.offset;
        entries.append(e);
    }
    // If the data ends before the last entry, the stream stops being Ok and the whole list is
    // dropped.
    return in.status() == QDataStream::Ok ? entries : QList<IcoEntry>();
}

int maskStride(int width)
{
    // The AND mask stores one bit per pixel in rows padded to 32 bits: width 24 takes (24 + 31) /
    // 32 * 4 = 4 bytes, and width 48 takes 8.
    return (width + 31) / 32 * 4;
}

} // namespace

class TestResources : public QObject
{
    Q_OBJECT

private slots:
    void pngImages_data();
    void pngImages();
    void icoHoldsFiveTrueColourSizes();
    void icoImagesMatchTheLinuxIcons();
    void manifestAsksForCommonControlsAsInvoker();
    void windresAcceptsTheResourceScript();
};

void TestResources::pngImages_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("colourType");

    const char *toolbarIcons[] = {"new", "open", "open-config", "save", "save-config", "down"};
    for (const char *icon : toolbarIcons) {
        QTest::addRow("toolbar icon %s is a 189 pixel square with alpha", icon)
            << QStringLiteral("images/%1.png").arg(QLatin1String(icon)) << 189 << 189 << rgba;
    }
    QTest::newRow("the banner is 500 by 80 without alpha")
        << QStringLiteral("images/banner.png") << 500 << 80 << rgb;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("the %d pixel application icon has alpha", size)
            << QStringLiteral("icons/torvane-%1.png").arg(size) << size << size << rgba;
    }
}

// Reads the PNG header bytes themselves: QImage would hide how the file stores colour.
void TestResources::pngImages()
{
    QFETCH(QString, name);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, colourType);

    const QByteArray png = readResource(name);
    // The IHDR chunk ends at byte 33: 8 signature bytes, 4 length, 4 type, 13 data and 4 CRC.
    QVERIFY2(png.size() > 33, qPrintable(name));
    QCOMPARE(png.left(8), QByteArray("\x89PNG\r\n\x1a\n"));
    const auto bytes = reinterpret_cast<const uchar *>(png.constData());
    // IHDR must be the first chunk, with 13 data bytes; width and height are big-endian at 16 and
    // 20, bit depth at 24 and colour type at 25.
    QCOMPARE(qFromBigEndian<quint32>(bytes + 8), quint32(13));
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    QCOMPARE(qFromBigEndian<quint32>(bytes + 16), quint32(width));
    QCOMPARE(qFromBigEndian<quint32>(bytes + 20), quint32(height));
    QCOMPARE(int(bytes[24]), 8);
    QCOMPARE(int(bytes[25]), colourType);

    // The whole file decodes, and the artwork sits where it is shown: icons on a
    // clear background, the banner's content at the right of white.
    const QImage image(resourcePath(name));
    QCOMPARE(image.size(), QSize(width, height));
    // For images with alpha only the top-left pixel is checked; for the banner the whole left
    // column must be white.
    if (colourType == rgba) {
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    } else {
        for (int y = 0; y < height; ++y)
            QCOMPARE(image.pixel(0, y), qRgb(255, 255, 255));
    }
}

void TestResources::icoHoldsFiveTrueColourSizes()
{
    const QByteArray ico = readResource(QStringLiteral("torvane.ico"));
    quint16 type = 0;
    const QList<IcoEntry> entries = readIcoDirectory(ico, &type);
    QCOMPARE(type, quint16(1));

    QList<int> sizes;
    // The first image must start right after the 6-byte header and one 16-byte entry per image.
    quint32 end = 6 + 16 * quint32(entries.size());
    for (const IcoEntry &e : entries) {
        sizes.append(e.width);
        QCOMPARE(e.height, e.width);
        QCOMPARE(e.colours, quint8(0));
        QCOMPARE(e.planes, quint16(1));
        QCOMPARE(e.bitCount, quint16(32));
        // Each image is a 40-byte bitmap header, 4 bytes per pixel and the mask: for 16 pixels
        // that is 40 + 1024 + 4 * 16 = 1128 bytes.
        QCOMPARE(e.bytes, quint32(40 + e.width * e.height * 4 + maskStride(e.width) * e.height));
        // Images follow one another without gaps or overlaps up to the end of the file.
        QCOMPARE(e.offset, end);
        end += e.bytes;

        QDataStream dib(ico.mid(int(e.offset), 40));
        dib.setByteOrder(QDataStream::LittleEndian);
        quint32 headerSize = 0, compression = 0;
        qint32 width = 0, height = 0;
        quint16 planes = 0, bitCount = 0;
        dib >> headerSize >> width >> height >> planes >> bitCount >> compression;
        QCOMPARE(headerSize, quint32(40));
        QCOMPARE(width, qint32(e.width));
        // The bitmap header's height counts the colour rows and the mask rows together, hence
        // twice the entry's height; compression 0 means uncompressed.
        QCOMPARE(height, qint32(2 * e.height));
        QCOMPARE(planes, quint16(1));
        QCOMPARE(bitCount, quint16(32));
        QCOMPARE(compression, quint32(0));
    }
    // Sizes are stored largest first.
    QCOMPARE(sizes, QList<int>({64, 48, 32, 24, 16}));
    QCOMPARE(end, quint32(ico.size()));
}

// Catches swapped colour channels, rows in the wrong order and a mask that
// disagrees with the alpha channel.
void TestResources::icoImagesMatchTheLinuxIcons()
{
    const QByteArray ico = readResource(QStringLiteral("torvane.ico"));
    quint16 type = 0;
    const QList<IcoEntry> entries = readIcoDirectory(ico, &type);
    QCOMPARE(entries.size(), 5);
    for (const IcoEntry &e : entries) {
        const int size = e.width;
        const QImage png = QImage(resourcePath(QStringLiteral("icons/torvane-%1.png").arg(size)))
                               .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(png.size(), QSize(size, size));
        // The colour rows follow the 40-byte header; everything after them, up to the end of the
        // file, is taken as mask and must hold at least one full mask.
        const QByteArray pixels = ico.mid(int(e.offset) + 40, size * size * 4);
        const QByteArray mask = ico.mid(int(e.offset) + 40 + pixels.size());
        QVERIFY(mask.size() >= maskStride(size) * size);
        for (int row = 0; row < size; ++row) {
            // Bitmap rows run bottom-up, so row 0 in the ICO is the PNG's last row.
            const int y = size - 1 - row;
            for (int x = 0; x < size; ++x) {
                const auto bgra =
                    reinterpret_cast<const uchar *>(pixels.constData()) + (row * size + x) * 4;
                const QRgb expected = png.pixel(x, y);
                // Stored bytes are in blue, green, red, alpha order and are reordered before
                // comparing with the PNG's ARGB pixel.
                QCOMPARE(qRgba(bgra[2], bgra[1], bgra[0], bgra[3]), expected);
                // Mask bits are most significant first within each byte; a set bit must mark
                // exactly the fully transparent pixels.
                const bool masked =
                    uchar(mask.at(row * maskStride(size) + x / 8)) & (0x80 >> (x % 8));
                QCOMPARE(masked, qAlpha(expected) == 0);
            }
        }
    }
}

void TestResources::manifestAsksForCommonControlsAsInvoker()
{
    QXmlStreamReader xml(readResource(QStringLiteral("torvane.exe.manifest")));
    bool asInvoker = false, commonControls = false;
    while (!xml.atEnd()) {
        // Only start elements are examined; if a matching element appears twice, the last one
        // decides.
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes a = xml.attributes();
        if (xml.name() == QLatin1String("requestedExecutionLevel")) {
            // uiAccess must be spelled out as false as well; a missing attribute compares unequal
            // and fails the test.
            asInvoker = a.value(QLatin1String("level")) == QLatin1String("asInvoker") &&
                        a.value(QLatin1String("uiAccess")) == QLatin1String("false");
        } else if (xml.name() == QLatin1String("assemblyIdentity") &&
                   a.value(QLatin1String("name")) ==
                       QLatin1String("Microsoft.Windows.Common-Controls")) {
            commonControls =
                a.value(QLatin1String("version")) == QLatin1String("6.0.0.0") &&
                a.value(QLatin1String("processorArchitecture")) == QLatin1String("*") &&
                a.value(QLatin1String("publicKeyToken")) == QLatin1String("6595b64144ccf1df") &&
                a.value(QLatin1String("language")) == QLatin1String("*");
        }
    }
    // A malformed manifest fails here with the reader's message, before the two flags are checked.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY(asInvoker);
    QVERIFY(commonControls);
}

// Compiles the script, then reads the object back as a script to see that the
// version block and the manifest came through.
void TestResources::windresAcceptsTheResourceScript()
{
    const QString windres =
        QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-windres"));
    // The test is skipped rather than failed when the cross tools are absent.
    if (windres.isEmpty())
        QSKIP("x86_64-w64-mingw32-windres is not installed");
    QStringList preprocessor;
    if (QStandardPaths::findExecutable(QStringLiteral("x86_64-w64-mingw32-gcc")).isEmpty()) {
        // Without the MinGW compiler windres has no preprocessor of its own.
        const QString cpp = QStandardPaths::findExecutable(QStringLiteral("cpp"));
        if (cpp.isEmpty())
            QSKIP("neither x86_64-w64-mingw32-gcc nor cpp is installed");
        preprocessor << QStringLiteral("--preprocessor=") + cpp;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString object = dir.filePath(QStringLiteral("torvane.o"));
    const auto run = [&](const QStringList &arguments) {
        QProcess process;
        // Runs from the resources directory so the script's relative file names resolve.
        process.setWorkingDirectory(resourcePath(QString()));
        process.start(windres, preprocessor + arguments);
        // Waits without a time limit; a failed run logs its standard error and yields empty
        // output.
        process.waitForFinished(-1);
        const bool succeeded =
            process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (!succeeded)
            qWarning("%s", process.readAllStandardError().constData());
        return succeeded ? process.readAllStandardOutput() : QByteArray();
    };

    run({QStringLiteral("-i"), QStringLiteral("torvane.rc"), QStringLiteral("-o"), object});
    QVERIFY(QFileInfo(object).size() > 0);
    // With no output file given, the object is written to standard output as an rc script, which
    // run returns.
    const QByteArray script =
        run({QStringLiteral("-i"), object, QStringLiteral("-O"), QStringLiteral("rc")});
    // The converted script must contain the version block and translation, the file version and
    // strings, the manifest under type 24 with its quotes doubled, and the icon group under type
    // 14.
    const char *expected[] = {
        "BLOCK \"040904b0\"",
        "VALUE \"Translation\", 0x409, 1200",
        "FILEVERSION 0, 0, 0, 1",
        "VALUE \"OriginalFilename\", \"Torvane.exe\"",
        "VALUE \"FileDescription\", \"Torvane firmware parameter tuner\"",
        "1 24 /* RT_MANIFEST */",
        "level=\"\"asInvoker\"\"",
        "\"IDI_ICON1\" 14 /* RT_GROUP_ICON */",
    };
    for (const char *fragment : expected)
        QVERIFY2(script.contains(fragment), fragment);
}

QTEST_GUILESS_MAIN(TestResources)
#include "tst_resources.moc"
