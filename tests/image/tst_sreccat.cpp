// Our HEX and S-record readers and writers against an independent implementation:
// srec_cat of the srecord package writes the files we read, and reads the files we write.
#include "image/imageio.h"
#include "sreccat.h"
#include "testfiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Random bytes at an address: one input of srec_cat.
struct Chunk
{
    // Absolute load address, also used as the seed of the chunk's random bytes.
    quint32 address;
    int size;
};

using Chunks = QVector<Chunk>;

// The same seed always yields the same bytes, so a row's data are reproducible and chunks at
// different addresses differ.
QByteArray randomBytes(int size, quint32 seed)
{
    QByteArray bytes(size, '\0');
    QRandomGenerator random(seed);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

QString hexNumber(quint32 value)
{
    // Lower-case hex without leading zeros, as an srec_cat number: 0x08000000 becomes "0x8000000".
    return QStringLiteral("0x") + QString::number(value, 16);
}

// srec_cat's name of a format, for reading and writing.
QString formatOption(ImageFormat format)
{
    // Every format other than IntelHex maps to -motorola; the rows here pass only HEX or S-record.
    return format == ImageFormat::IntelHex ? QStringLiteral("-intel") : QStringLiteral("-motorola");
}
} // namespace

// Registered so these types can serve as QtTest columns.
Q_DECLARE_METATYPE(Chunks)
Q_DECLARE_METATYPE(ImageFormat)
Q_DECLARE_METATYPE(HexAddressRecords)

class TestSrecCat : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void itsOutputReadsAndWritesBackUnchanged_data();
    void itsOutputReadsAndWritesBackUnchanged();
    void itReadsOurPatchedOutput_data();
    void itReadsOurPatchedOutput();
    void itReadsOurOutputOfABuiltImage_data();
    void itReadsOurOutputOfABuiltImage();

private:
    // The random chunks of a row written to binary files, as srec_cat inputs at their
    // addresses, and the flat image they make from the lowest address.
    QStringList inputs(const Chunks &chunks, QByteArray &flat, quint32 &lowest);
    // srec_cat's flat binary of a file of ours, from address start, gaps filled with 0xFF.
    QByteArray flatten(const QString &path, ImageFormat format, quint32 start);

    // One folder for the whole test case; files of all rows accumulate here, kept apart by
    // m_files.
    QTemporaryDir m_dir;
    // Incremented before each new file name, so names never repeat across rows and slots.
    int m_files = 0;
};

void TestSrecCat::initTestCase()
{
    // With srec_cat absent the whole test case is skipped rather than failed.
    if (!srecCatInstalled())
        QSKIP(srecCatMissing);
    QVERIFY(m_dir.isValid());
}

QStringList TestSrecCat::inputs(const Chunks &chunks, QByteArray &flat, quint32 &lowest)
{
    // lowest and highestEnd span all chunks: chunks 0x0 of 200 bytes and 0x300 of 50 bytes give 0
    // and 0x332, so flat is 0x332 bytes.
    lowest = 0xFFFFFFFF;
    quint32 highestEnd = 0;
    for (const Chunk &chunk : chunks) {
        lowest = std::min(lowest, chunk.address);
        highestEnd = std::max(highestEnd, chunk.address + quint32(chunk.size));
    }
    // Gap bytes stay 0xFF; the read-back comparisons require the readers and flatten's -fill to
    // produce the same value there.
    flat = QByteArray(int(highestEnd - lowest), '\xFF');
    QStringList arguments;
    for (const Chunk &chunk : chunks) {
        const QByteArray bytes = randomBytes(chunk.size, chunk.address);
        // Each chunk is copied to its position relative to the lowest address.
        flat.replace(int(chunk.address - lowest), bytes.size(), bytes);
        const QString path = m_dir.filePath(QStringLiteral("chunk%1.bin").arg(++m_files));
        // A failed write returns an empty list, dropping any arguments gathered so far.
        if (!writeFile(path, bytes))
            return {};
        // Each file is read as raw binary and moved by -offset to its chunk's address.
        arguments << path << QStringLiteral("-binary") << QStringLiteral("-offset")
                  << hexNumber(chunk.address);
    }
    return arguments;
}

QByteArray TestSrecCat::flatten(const QString &path, ImageFormat format, quint32 start)
{
    const QString flatPath = path + QStringLiteral(".flat");
    const QString option = formatOption(format);
    // The parenthesised group reads the file, fills its whole address range with 0xFF and lays the
    // file's data back over that fill, so gaps come out 0xFF; the negative offset then moves
    // address start to byte 0 of the binary.
    const QString failure = runSrecCat({QStringLiteral("("), path, option, QStringLiteral("-fill"),
                                        QStringLiteral("0xFF"), QStringLiteral("-over"), path,
                                        option, QStringLiteral(")"), QStringLiteral("-offset"),
                                        QStringLiteral("-") + hexNumber(start),
                                        QStringLiteral("-o"), flatPath, QStringLiteral("-binary")});
    // A non-empty string is srec_cat's failure; the empty result makes the caller's comparison
    // fail.
    if (!failure.isEmpty()) {
        qWarning("%s", qPrintable(failure));
        return {};
    }
    return readFile(flatPath);
}

void TestSrecCat::itsOutputReadsAndWritesBackUnchanged_data()
{
    QTest::addColumn<Chunks>("chunks");
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QString>("output");

    // Each row gives the chunks srec_cat joins, the format to read back and srec_cat's output
    // options, split at single spaces.
    QTest::newRow("HEX of 16 bytes a record, extended linear addresses and a start address")
        << Chunks{{0x08000000, 3000}, {0x08001000, 700}, {0x0800FFE4, 100}} << ImageFormat::IntelHex
        << QStringLiteral("-intel -obs=16 -execution-start-address=0x08000101");
    QTest::newRow("HEX of 32 bytes a record below 64 KiB")
        << Chunks{{0x0, 200}, {0x300, 50}} << ImageFormat::IntelHex << QStringLiteral("-intel");
    QTest::newRow("HEX with CRLF line ends") << Chunks{{0x20000005, 500}} << ImageFormat::IntelHex
                                             << QStringLiteral("-intel -obs=16 -crlf");
    // 0x1FFF5 plus 300 bytes ends at 0x20121, so the first chunk crosses the 64 KiB boundary at
    // 0x20000.
    QTest::newRow("HEX with extended segment addresses and records cut at 64 KiB")
        << Chunks{{0x1FFF5, 300}, {0x30000, 40}} << ImageFormat::IntelHex
        << QStringLiteral("-intel -address-length=3 -obs=16 -execution-start-address=0x12345");
    QTest::newRow("HEX with short records that align the rest after each gap")
        << Chunks{{0x08000005, 200}, {0x08000123, 77}} << ImageFormat::IntelHex
        << QStringLiteral("-intel -obs=16 -output-block-alignment");
    QTest::newRow("S19 with a header, a count and a start address")
        << Chunks{{0x1000, 600}, {0x2003, 10}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -address-length=2 -obs=16 -execution-start-address=0x1000");
    QTest::newRow("S28 of 32 bytes a record")
        << Chunks{{0x10000, 1000}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -address-length=3 -execution-start-address=0x10000");
    QTest::newRow("S37 of 16 bytes a record with a start address")
        << Chunks{{0x08000000, 2000}, {0x08010000, 30}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -obs=16 -execution-start-address=0x08000000");
    QTest::newRow("S37 without a start address, so without a termination record")
        << Chunks{{0x08000000, 100}} << ImageFormat::SRecord << QStringLiteral("-motorola");
    QTest::newRow("S-record with neither header nor count")
        << Chunks{{0x4000, 64}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -disable=header -disable=data-count -obs=16");
    QTest::newRow("S19 with CRLF line ends and a header of our own")
        << Chunks{{0x20, 100}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -address-length=2 -crlf -header=motor");
    // One byte a record over 70000 bytes makes 70000 data records, more than a 16-bit count holds.
    QTest::newRow("S-record of more than 65535 records, counted by S6")
        << Chunks{{0x08000000, 70000}} << ImageFormat::SRecord
        << QStringLiteral("-motorola -obs=1");
}

void TestSrecCat::itsOutputReadsAndWritesBackUnchanged()
{
    QFETCH(Chunks, chunks);
    QFETCH(ImageFormat, format);
    QFETCH(QString, output);

    QByteArray flat;
    quint32 lowest = 0;
    const QString path = m_dir.filePath(QStringLiteral("made%1").arg(++m_files));
    VERIFY_SREC_CAT(inputs(chunks, flat, lowest) + QStringList{QStringLiteral("-o"), path} +
                    output.split(QLatin1Char(' ')));
    const QByteArray file = readFile(path);

    const ImageReadResult read = readProgramImage(format, file, 0x12345678);
    QVERIFY(read.ok());
    QCOMPARE(read.image.format, format);
    // The reader's start address is the lowest data address, here the lowest chunk's.
    QCOMPARE(read.image.startAddress, lowest);
    QVERIFY(read.image.bytes == flat);
    // Writing back must reproduce srec_cat's file byte for byte, so everything shaping the text in
    // these rows (record length, address records, line ends, header, count and start address) must
    // survive the read.
    QCOMPARE(writeProgramImage(read.image), file);
}

void TestSrecCat::itReadsOurPatchedOutput_data()
{
    // Same rows as the round-trip test.
    itsOutputReadsAndWritesBackUnchanged_data();
}

void TestSrecCat::itReadsOurPatchedOutput()
{
    QFETCH(Chunks, chunks);
    QFETCH(ImageFormat, format);
    QFETCH(QString, output);

    QByteArray flat;
    quint32 lowest = 0;
    const QString path = m_dir.filePath(QStringLiteral("made%1").arg(++m_files));
    VERIFY_SREC_CAT(inputs(chunks, flat, lowest) + QStringList{QStringLiteral("-o"), path} +
                    output.split(QLatin1Char(' ')));
    ImageReadResult read = readProgramImage(format, readFile(path), 0);
    QVERIFY(read.ok());

    // Values patched into the first gap, if there is one, and past the end.
    ProgramImage &image = read.image;
    // Offset just past the first chunk, relative to the lowest address; firstEnd + 1 leaves one
    // gap byte before the patch.
    const quint32 firstEnd = chunks.first().address - lowest + quint32(chunks.first().size);
    // Three bytes past the end, so cover must grow the image across a gap before the patch.
    const quint32 pastEnd = quint32(image.bytes.size()) + 3;
    // True when a 4-byte patch at offset overlaps a chunk, that is when [offset, offset+4) and
    // [start, start+size) intersect.
    const auto held = [&](quint32 offset) {
        return std::any_of(chunks.cbegin(), chunks.cend(), [&](const Chunk &chunk) {
            const quint32 start = chunk.address - lowest;
            return offset + 4 > start && offset < start + quint32(chunk.size);
        });
    };
    // For chunks 0x0 of 200 bytes and 0x300 of 50, firstEnd is 200, so the patch fills 201 to 204
    // inside the gap, and pastEnd is 0x335.
    for (const quint32 offset : {firstEnd + 1, pastEnd}) {
        if (held(offset))
            continue; // no gap there: the chunks touch
        // cover must make the four bytes part of the image, growing bytes when needed, before
        // replace writes there.
        QVERIFY(image.cover(offset, 4));
        image.bytes.replace(int(offset), 4, QByteArray::fromHex("a55a0ff0"));
    }

    const QString ours = m_dir.filePath(QStringLiteral("ours%1").arg(++m_files));
    QVERIFY(writeFile(ours, writeProgramImage(image)));
    // For this to hold, every gap byte in image.bytes, including those cover added, must be 0xFF
    // as srec_cat fills them.
    QVERIFY(flatten(ours, format, image.startAddress) == image.bytes);
}

void TestSrecCat::itReadsOurOutputOfABuiltImage_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<quint32>("startAddress");
    QTest::addColumn<int>("recordSize");
    QTest::addColumn<int>("addressBytes");
    QTest::addColumn<HexAddressRecords>("hexAddressRecords");
    QTest::addColumn<bool>("lowerCaseHex");

    QTest::newRow("HEX with linear addresses across 64 KiB boundaries")
        << ImageFormat::IntelHex << 0x0800FF00u << 16 << 4 << HexAddressRecords::ExtendedLinear
        << false;
    QTest::newRow("HEX with segment addresses and lower-case digits")
        << ImageFormat::IntelHex << 0x0000FF00u << 32 << 4 << HexAddressRecords::ExtendedSegment
        << true;
    QTest::newRow("HEX of the longest records") << ImageFormat::IntelHex << 0x00400000u << 255 << 4
                                                << HexAddressRecords::ExtendedLinear << false;
    QTest::newRow("S1 records") << ImageFormat::SRecord << 0x00000100u << 16 << 2
                                << HexAddressRecords::ExtendedLinear << false;
    // 0xFF00 plus 0x30000 bytes ends at 0x3FF00, beyond what two address bytes hold, so the writer
    // must switch to wider S2 addresses.
    QTest::newRow("S1 records that the image outgrows take S2")
        << ImageFormat::SRecord << 0x0000FF00u << 16 << 2 << HexAddressRecords::ExtendedLinear
        << false;
    QTest::newRow("S3 records of the longest length")
        << ImageFormat::SRecord << 0x08000000u << 250 << 4 << HexAddressRecords::ExtendedLinear
        << true;
}

void TestSrecCat::itReadsOurOutputOfABuiltImage()
{
    QFETCH(ImageFormat, format);
    QFETCH(quint32, startAddress);
    QFETCH(int, recordSize);
    QFETCH(int, addressBytes);
    QFETCH(HexAddressRecords, hexAddressRecords);
    QFETCH(bool, lowerCaseHex);

    // An image that no reader made: its data are the ranges it covers.
    ProgramImage image;
    image.format = format;
    image.startAddress = startAddress;
    image.layout.recordSize = recordSize;
    image.layout.addressBytes = addressBytes;
    image.layout.hexAddressRecords = hexAddressRecords;
    image.layout.lowerCaseHex = lowerCaseHex;
    // 0x30000 random bytes seeded by the start address; each range below copies its own slice.
    const QByteArray data = randomBytes(0x30000, startAddress);
    // Covered ranges are [0x10, 0x1010), [0x2000, 0x2003), [0xF0F3, 0x2F1F3) and the byte 0x2FFFF,
    // so the gaps between them go through the writer and the image ends at 0x30000.
    for (const ImageRange &range : {ImageRange{0x10, 0x1000}, ImageRange{0x2000, 3},
                                    ImageRange{0xF0F3, 0x20100}, ImageRange{0x2FFFF, 1}}) {
        // cover grows bytes to reach the range; replace then writes the range's slice of data.
        QVERIFY(image.cover(range.offset, range.size));
        image.bytes.replace(int(range.offset), int(range.size),
                            data.mid(int(range.offset), int(range.size)));
    }

    const QString ours = m_dir.filePath(QStringLiteral("built%1").arg(++m_files));
    QVERIFY(writeFile(ours, writeProgramImage(image)));
    // srec_cat starts where the data start, and so must our reading of the file.
    const QByteArray expected = image.bytes.mid(0x10);
    QVERIFY(flatten(ours, format, startAddress + 0x10) == expected);
    const ImageReadResult read = readProgramImage(format, readFile(ours), 0);
    QVERIFY(read.ok());
    // The start moves up to the first written byte: 0x0800FF00 becomes 0x0800FF10.
    QCOMPARE(read.image.startAddress, startAddress + 0x10);
    QVERIFY(read.image.bytes == expected);
}

QTEST_GUILESS_MAIN(TestSrecCat)
#include "tst_sreccat.moc"
