// Reading and writing program images: small hand-written HEX and S-record files (their
// checksums checked with srec_cat when they were written), the refused inputs, cover().
#include "image/imageio.h"

#include <QtTest>

// Both enums are registered so they can be data columns, as Patches is below.
Q_DECLARE_METATYPE(ImageFormat)
Q_DECLARE_METATYPE(ImageReadProblem)

namespace {
// A range marked by cover(), then patched with bytes at its start.
struct Patch
{
    // Index into ProgramImage::bytes, counted from the image's start address rather than an
    // absolute address.
    quint32 offset;
    quint32 size;
    // Written over the start of the range after cover(); an empty value leaves whatever cover()
    // put there, erased 0xFF bytes in the rows below.
    QByteArray bytes;
};

using Patches = QVector<Patch>;

// One HEX image in the shape most files have: 04 record, two records, a gap between.
const QByteArray twoRecordsHex = ":020000040800F2\n"
                                 ":040000001122334452\n"
                                 ":040010005566778832\n"
                                 ":00000001FF\n";

// Expected image bytes written as hex text, so flat("aabb") gives the two bytes 0xAA 0xBB.
QByteArray flat(const char *hex)
{
    return QByteArray::fromHex(hex);
}
} // namespace

Q_DECLARE_METATYPE(Patches)

class TestImageFormats : public QObject
{
    Q_OBJECT

private slots:
    void binaryIsTheFileAtTheBase();
    void roundTrip_data();
    void roundTrip();
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
    void anImageOf64MiBIsAccepted();
    void cover_data();
    void cover();
    void coverBeyondTheLimitsChangesNothing();
};

void TestImageFormats::binaryIsTheFileAtTheBase()
{
    // Text that would be a HEX file is only bytes to a binary image.
    const QByteArray file = twoRecordsHex;
    ImageReadResult read = readProgramImage(ImageFormat::Binary, file, 0x08000000);
    QVERIFY(read.ok());
    QCOMPARE(read.image.format, ImageFormat::Binary);
    QCOMPARE(read.image.startAddress, 0x08000000u);
    QCOMPARE(read.image.bytes, file);
    // The 68-byte file is far shorter than 0x1000, yet cover() still succeeds on a binary image
    // and its bytes stay as they were.
    QVERIFY(read.image.cover(0x1000, 4));
    QCOMPARE(read.image.bytes, file);
    // A binary image is written back as its bytes alone, with no records.
    QCOMPARE(writeProgramImage(read.image), file);
}

void TestImageFormats::roundTrip_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<quint32>("startAddress");
    QTest::addColumn<QByteArray>("bytes");

    // Linear base 0x0800 plus offset 0xFFF8 gives 0x0800FFF8; eight bytes reach 0x08010000, where
    // base 0x0801 takes over with 16 and then 4 more bytes, 28 in all. The type 05 address
    // 0x08000101 does not become startAddress, which is the address of the first image byte.
    QTest::newRow("HEX of records cut at 64 KiB, a start address, no final line end")
        << ImageFormat::IntelHex
        << QByteArray(":020000040800F2\n"
                      ":08FFF8000102030405060708DD\n"
                      ":020000040801F1\n"
                      ":10000000101112131415161718191A1B1C1D1E1F78\n"
                      ":040010002021222366\n"
                      ":0400000508000101ED\n"
                      ":00000001FF")
        << 0x0800FFF8u << flat("0102030405060708101112131415161718191a1b1c1d1e1f20212223");
    // Segment 0x1000 times 16 gives the base 0x10000; the type 03 record adds no bytes but is
    // still written back.
    QTest::newRow("HEX of segment addresses, a start segment, CRLF and lower-case digits")
        << ImageFormat::IntelHex
        << QByteArray(":020000021000ec\r\n"
                      ":04000000aabbccddee\r\n"
                      ":0400000300001234b3\r\n"
                      ":00000001ff\r\n")
        << 0x10000u << flat("aabbccdd");
    // The record at 0x00 lands before the one at 0x10, with 0x04 to 0x0F filled with 0xFF; the
    // record at 0x12 repeats 33 44 and so is accepted. Writing gives back the same text, so the
    // records' order and overlap survive the read.
    QTest::newRow("HEX of records out of order, two overlapping with equal data")
        << ImageFormat::IntelHex
        << QByteArray(":040010001122334442\n"
                      ":040000005566778842\n"
                      ":02001200334475\n"
                      ":00000001FF\n")
        << 0x0u << flat("55667788ffffffffffffffffffffffff11223344");
    // S5 counts the two S1 records, and S9 gives 0x1000, the same address as the first data byte
    // here.
    QTest::newRow("S19 with a header, a count and a start address")
        << ImageFormat::SRecord
        << QByteArray("S006000041424333\n"
                      "S107100001020304DE\n"
                      "S10510040506DB\n"
                      "S5030002FA\n"
                      "S9031000EC\n")
        << 0x1000u << flat("010203040506");
    // S2 carries a 24-bit address, so 0x010000 is the start, and S6 is the 24-bit count of the one
    // data record.
    QTest::newRow("S28 with an S6 count, lower-case digits and no termination record")
        << ImageFormat::SRecord
        << QByteArray("S208010000aabbccdde8\r\n"
                      "S604000001fa\r\n")
        << 0x10000u << flat("aabbccdd");
}

void TestImageFormats::roundTrip()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, file);
    QFETCH(quint32, startAddress);
    QFETCH(QByteArray, bytes);

    const ImageReadResult read = readProgramImage(format, file, 0);
    QVERIFY(read.ok());
    QCOMPARE(read.image.startAddress, startAddress);
    QCOMPARE(read.image.bytes.toHex(), bytes.toHex());
    // Writing the image that was read must reproduce the file exactly, line ends and digit case
    // included.
    QCOMPARE(writeProgramImage(read.image), file);
}

void TestImageFormats::accepted_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<quint32>("startAddress");
    QTest::addColumn<QByteArray>("bytes");

    // Leading and trailing blank lines, a line of spaces and the blanks and tab after a record are
    // all skipped.
    QTest::newRow("blank lines and blanks ending a line are passed over")
        << ImageFormat::IntelHex << QByteArray("\n:040000001122334452 \t\r\n\n:00000001FF\n\n  \n")
        << 0x0u << flat("11223344");
    QTest::newRow("a data record of no bytes adds nothing")
        << ImageFormat::IntelHex << QByteArray(":00001000F0\n:040000001122334452\n:00000001FF\n")
        << 0x0u << flat("11223344");
    // Base 0x10000, offset 0xFFFE: 11 22 land at 0x1FFFE and 0x1FFFF, then the offset wraps to 0
    // so 33 44 land at 0x10000 and 0x10001. The image starts at 0x10000 with 33 44, then 0xFFFC
    // erased bytes, then 11 22, 0x10000 bytes in all.
    QTest::newRow("a segment's offset wraps within its 64 KiB")
        << ImageFormat::IntelHex
        << QByteArray(":020000021000EC\n:04FFFE001122334455\n:00000001FF\n") << 0x10000u
        << QByteArray(flat("3344")) + QByteArray(0xFFFC, '\xFF') + flat("1122");
    // With no data, the start address stays 0 and the image is empty, yet a header alone counts as
    // a record, unlike the blank file refused below.
    QTest::newRow("an S-record file of a header alone is an empty image")
        << ImageFormat::SRecord << QByteArray("S006000041424333\n") << 0x0u << QByteArray();
}

void TestImageFormats::accepted()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, file);
    QFETCH(quint32, startAddress);
    QFETCH(QByteArray, bytes);

    const ImageReadResult read = readProgramImage(format, file, 0);
    QVERIFY(read.ok());
    QCOMPARE(read.image.startAddress, startAddress);
    QVERIFY(read.image.bytes == bytes);
}

void TestImageFormats::refused_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<ImageReadProblem>("problem");
    // Line is counted from 1 and includes blank lines; 0 appears where the problem is the file as
    // a whole, a missing end record or no records at all.
    QTest::addColumn<int>("line");

    const auto hex = ImageFormat::IntelHex;
    const auto srec = ImageFormat::SRecord;
    const QByteArray good = ":040000001122334452\n";
    const QByteArray end = ":00000001FF\n";
    QTest::newRow("HEX: a record whose checksum does not match")
        << hex << good + ":040004001122334453\n" + end << ImageReadProblem::BadChecksum << 2;
    QTest::newRow("HEX: a character that is not a hex digit")
        << hex << good + ":04000400112G33444E\n" + end << ImageReadProblem::NotHexadecimal << 2;
    QTest::newRow("HEX: a carriage return alone inside a line")
        << hex << ":04000000112233\r4452\n" + end << ImageReadProblem::NotHexadecimal << 1;
    QTest::newRow("HEX: a record shorter than its count")
        << hex << good + ":0400040011223344\n" + end << ImageReadProblem::ShortRecord << 2;
    // An odd number of digits is reported as short, the same as too few digit pairs.
    QTest::newRow("HEX: a record cut inside a digit pair")
        << hex << good + ":040004001122334\n" + end << ImageReadProblem::ShortRecord << 2;
    QTest::newRow("HEX: a start code alone")
        << hex << QByteArray(":\n") + end << ImageReadProblem::ShortRecord << 1;
    // Count 03 with four data bytes before the checksum: extra text is malformed rather than
    // short.
    QTest::newRow("HEX: a record longer than its count")
        << hex << good + ":03000400112233449E\n" + end << ImageReadProblem::MalformedRecord << 2;
    QTest::newRow("HEX: a line without the start code")
        << hex << good + "040004001122334E4E\n" + end << ImageReadProblem::MalformedRecord << 2;
    QTest::newRow("HEX: an end record holding data") << hex << good + ":01000001AA54\n"
                                                     << ImageReadProblem::MalformedRecord << 2;
    QTest::newRow("HEX: an extended linear address of three bytes")
        << hex << ":03000004080000F1\n" + good + end << ImageReadProblem::MalformedRecord << 1;
    QTest::newRow("HEX: an unknown record type")
        << hex << good + ":00000006FA\n" + end << ImageReadProblem::UnknownRecordType << 2;
    QTest::newRow("HEX: overlapping records with different data")
        << hex << good + ":02000200334584\n" + end << ImageReadProblem::ConflictingData << 2;
    QTest::newRow("HEX: overlapping records out of order name the one higher up")
        << hex << QByteArray(":040002001122334450\n:040000005566778842\n") + end
        << ImageReadProblem::ConflictingData << 1;
    QTest::newRow("HEX: a fault after records out of order is still found")
        << hex << QByteArray(":040010001122334442\n") + good + ":0400200011223344FF\n" + end
        << ImageReadProblem::BadChecksum << 3;
    QTest::newRow("HEX: records more than 64 MiB apart")
        << hex << good + ":020000040400F6\n:0100000000FF\n" + end << ImageReadProblem::ImageTooLarge
        << 3;
    // Base 0xFFFF0000 plus offset 0xFFFF puts AA at 0xFFFFFFFF, so BB would need 0x100000000;
    // unlike a segment's offset, this does not wrap.
    QTest::newRow("HEX: data past the 32-bit address space")
        << hex << QByteArray(":02000004FFFFFC\n:02FFFF00AABB9B\n") + end
        << ImageReadProblem::AddressOverflow << 2;
    QTest::newRow("HEX: no end-of-file record")
        << hex << good << ImageReadProblem::MissingEndRecord << 0;
    QTest::newRow("HEX: an empty file")
        << hex << QByteArray() << ImageReadProblem::MissingEndRecord << 0;
    QTest::newRow("HEX: a record after the end-of-file record")
        << hex << end + "\n" + good << ImageReadProblem::DataAfterEnd << 3;
    QTest::newRow("HEX: blank lines count, with CRLF line ends")
        << hex << QByteArray("\r\n\r\n:0400000011223344FF\r\n") + end
        << ImageReadProblem::BadChecksum << 3;

    const QByteArray data = "S107100001020304DE\n";
    QTest::newRow("S-record: a record whose checksum does not match")
        << srec << data + "S10510040506DC\n"
        << ImageReadProblem::BadChecksum << 2;
    QTest::newRow("S-record: a character that is not a hex digit")
        << srec << data + "S10510040X06DB\n"
        << ImageReadProblem::NotHexadecimal << 2;
    QTest::newRow("S-record: a record shorter than its count")
        << srec << data + "S1051004DB\n"
        << ImageReadProblem::ShortRecord << 2;
    QTest::newRow("S-record: a type alone") << srec << data + "S1\n"
                                            << ImageReadProblem::ShortRecord << 2;
    // The count must cover the 2-byte address and the checksum, so it must be at least 3; 02 is
    // too small.
    QTest::newRow("S-record: a count too small for the address")
        << srec << data + "S10210ED\n"
        << ImageReadProblem::MalformedRecord << 2;
    QTest::newRow("S-record: a line that does not start with S")
        << srec << data + "T10510040506DB\n"
        << ImageReadProblem::MalformedRecord << 2;
    QTest::newRow("S-record: a start address record holding data")
        << srec << data + "S9041000AA41\n"
        << ImageReadProblem::MalformedRecord << 2;
    // The type is a digit but S4 is reserved, so it is reported as unknown rather than malformed.
    QTest::newRow("S-record: the reserved type S4") << srec << data + "S4031000EC\n"
                                                    << ImageReadProblem::UnknownRecordType << 2;
    QTest::newRow("S-record: a type that is not a digit")
        << srec << data + "SX031000EC\n"
        << ImageReadProblem::UnknownRecordType << 2;
    QTest::newRow("S-record: overlapping records with different data")
        << srec << data + "S107100201020304DC\n"
        << ImageReadProblem::ConflictingData << 2;
    // S3 puts 00 at 0x04001000, 64 MiB after the first byte at 0x1000.
    QTest::newRow("S-record: records more than 64 MiB apart")
        << srec << data + "S3060400100000E5\n"
        << ImageReadProblem::ImageTooLarge << 2;
    QTest::newRow("S-record: data past the 32-bit address space")
        << srec << QByteArray("S307FFFFFFFFAABB97\n") << ImageReadProblem::AddressOverflow << 1;
    // Only one data record comes before S5, which says 2.
    QTest::newRow("S-record: a count other than the records before it")
        << srec << data + "S5030002FA\n"
        << ImageReadProblem::CountMismatch << 2;
    QTest::newRow("S-record: a record after the termination record")
        << srec << "S9031000EC\n" + data << ImageReadProblem::DataAfterEnd << 2;
    // Unlike HEX, a blank S-record file is refused as having no records rather than as missing its
    // end.
    QTest::newRow("S-record: a file without records")
        << srec << QByteArray("\n\n") << ImageReadProblem::NoRecords << 0;
}

void TestImageFormats::refused()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, file);
    QFETCH(ImageReadProblem, problem);
    QFETCH(int, line);

    const ImageReadResult read = readProgramImage(format, file, 0);
    QVERIFY(!read.ok());
    QCOMPARE(read.error->problem, problem);
    QCOMPARE(read.error->line, line);
    // A refused file gives no partial image.
    QVERIFY(read.image.bytes.isEmpty());
}

void TestImageFormats::anImageOf64MiBIsAccepted()
{
    // The first byte and the last of the largest image.
    const QByteArray file = ":0100000011EE\n"
                            ":0200000403FFF8\n"
                            ":01FFFF00FF02\n"
                            ":020000040000FA\n"
                            ":00000001FF\n";
    // Byte 11 is at 0, then base 0x03FF0000 and offset 0xFFFF put FF at 0x03FFFFFF, a span of
    // 0x04000000 bytes, exactly maxImageSpan; the last 04 record moves the base back without
    // adding data.
    const ImageReadResult read = readProgramImage(ImageFormat::IntelHex, file, 0);
    QVERIFY(read.ok());
    QCOMPARE(read.image.bytes.size(), int(maxImageSpan));
}

void TestImageFormats::cover_data()
{
    QTest::addColumn<ImageFormat>("format");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Patches>("patches");
    QTest::addColumn<QByteArray>("expected");

    const auto hex = ImageFormat::IntelHex;
    // Covering bytes the file already holds keeps the records as they were; only the data and the
    // checksum change, 52 becoming CA.
    QTest::newRow("a range the file held adds no record")
        << hex << twoRecordsHex << Patches{{0, 2, flat("11aa")}}
        << QByteArray(":020000040800F2\n"
                      ":0400000011AA3344CA\n"
                      ":040010005566778832\n"
                      ":00000001FF\n");
    // Offset 8 lies in the gap from 4 to 0x0F, so a two-byte record for it is written in address
    // order between the other two.
    QTest::newRow("a value patched into a gap gets a record between the others")
        << hex << twoRecordsHex << Patches{{8, 2, flat("aabb")}}
        << QByteArray(":020000040800F2\n"
                      ":040000001122334452\n"
                      ":02000800AABB91\n"
                      ":040010005566778832\n"
                      ":00000001FF\n");
    // Of bytes 2 to 5, bytes 2 and 3 are in the first record and change there, while 4 and 5 were
    // a gap and get their own record at 0004.
    QTest::newRow("a range half in a gap gets a record for that half")
        << hex << twoRecordsHex << Patches{{2, 4, QByteArray(4, '\0')}}
        << QByteArray(":020000040800F2\n"
                      ":0400000011220000C9\n"
                      ":020004000000FA\n"
                      ":040010005566778832\n"
                      ":00000001FF\n");
    // The image was 0x14 bytes; covering 0x20 to 0x23 grows it to 0x24 and writes that range as
    // FF, while 0x14 to 0x1F, which was not covered, gets no record.
    QTest::newRow("a range past the end grows the image with erased bytes")
        << hex << twoRecordsHex << Patches{{0x20, 4, QByteArray()}}
        << QByteArray(":020000040800F2\n"
                      ":040000001122334452\n"
                      ":040010005566778832\n"
                      ":04002000FFFFFFFFE0\n"
                      ":00000001FF\n");
    // Offset 0x10000 from base 0x08000000 is 0x08010000, so a 04 record holding 0801 comes before
    // the data record.
    QTest::newRow("a value past 64 KiB comes with its address record")
        << hex << twoRecordsHex << Patches{{0x10000, 1, QByteArray()}}
        << QByteArray(":020000040800F2\n"
                      ":040000001122334452\n"
                      ":040010005566778832\n"
                      ":020000040801F1\n"
                      ":01000000FF00\n"
                      ":00000001FF\n");
    // The covered byte at 0x10 lands at address 0x10000, which needs a 24-bit address, so both
    // data records are rewritten as S2 and the S9 as S8.
    QTest::newRow("S1 records grown past 64 KiB become S2, their S9 an S8")
        << ImageFormat::SRecord << QByteArray("S107FFF001020304FF\nS9030000FC\n")
        << Patches{{0x10, 1, flat("a5")}}
        << QByteArray("S20800FFF001020304FE\n"
                      "S205010000A554\n"
                      "S804000000FB\n");
}

void TestImageFormats::cover()
{
    QFETCH(ImageFormat, format);
    QFETCH(QByteArray, file);
    QFETCH(Patches, patches);
    QFETCH(QByteArray, expected);

    ImageReadResult read = readProgramImage(format, file, 0);
    QVERIFY(read.ok());
    ProgramImage &image = read.image;
    for (const Patch &patch : patches) {
        QVERIFY(image.cover(patch.offset, patch.size));
        // Overwrites patch.bytes.size() bytes at the offset; an empty patch replaces nothing and
        // leaves the erased bytes.
        image.bytes.replace(int(patch.offset), patch.bytes.size(), patch.bytes);
    }
    QCOMPARE(writeProgramImage(image), expected);
}

void TestImageFormats::coverBeyondTheLimitsChangesNothing()
{
    ImageReadResult read = readProgramImage(ImageFormat::IntelHex, twoRecordsHex, 0);
    QVERIFY(read.ok());
    ProgramImage &image = read.image;
    // Four bytes from maxImageSpan - 2 would end past the span, so cover() refuses them; a
    // zero-length range just below the span succeeds and adds nothing, as the unchanged size 0x14
    // and output show.
    QVERIFY(!image.cover(maxImageSpan - 2, 4));
    QVERIFY(image.cover(maxImageSpan - 4, 0));
    QCOMPARE(image.bytes.size(), 0x14);
    QCOMPARE(writeProgramImage(image), twoRecordsHex);

    // An image at the top of the address space cannot grow past it.
    const QByteArray top = ":02000004FFFFFC\n:04FF00001122334453\n:00000001FF\n";
    // Base 0xFFFF0000 and offset 0xFF00 put the image at 0xFFFFFF00; covering 0xFC to 0xFF reaches
    // 0xFFFFFFFF and grows the image to 0x100 bytes, but from 0xFD the last byte would be
    // 0x100000000, so that cover fails and the size stays 0x100.
    read = readProgramImage(ImageFormat::IntelHex, top, 0);
    QVERIFY(read.ok());
    QVERIFY(read.image.cover(0xFC, 4));
    QVERIFY(!read.image.cover(0xFD, 4));
    QCOMPARE(read.image.bytes.size(), 0x100);
}

QTEST_GUILESS_MAIN(TestImageFormats)
#include "tst_imageformats.moc"
