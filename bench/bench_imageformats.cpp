// Reading and writing an 8 MiB program image as Intel HEX and as S-record (16 data bytes a
// record, the usual shape), next to reading and writing the same image as a flat binary.
// A read is the file's bytes from disk and their parsing; a write is the formatting and a
// plain write to disk. Rows are tagged "<format>:<file bytes>", which scripts/bench reads
// back for the throughput.
#include "image/imageio.h"

#include "benchfiles.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

Q_DECLARE_METATYPE(ImageFormat)

namespace {
constexpr quint32 baseAddr = 0x08000000;
constexpr int imageSize = 8 * 1024 * 1024;

// The image as a file of format would hold it: for HEX an extended linear address record
// first and a start address, for S-record S3 records with a header, a count and an S7.
ProgramImage imageIn(ImageFormat format, const QByteArray &bytes)
{
    ProgramImage image;
    image.format = format;
    image.startAddress = baseAddr;
    image.bytes = bytes;
    image.layout.runs = {{0, quint32(bytes.size()), 16}};
    image.layout.recordSize = 16;
    image.layout.leadingAddressRecord = true;
    image.layout.entry = EntryRecord{format == ImageFormat::IntelHex ? 5 : 7, baseAddr};
    image.layout.header = QByteArray("\0\0motor", 7);
    image.layout.countRecord = 6;
    return image;
}
} // namespace

class ImageFormatsBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_bytes.resize(imageSize);
        QRandomGenerator random(20240611);
        random.fillRange(reinterpret_cast<quint32 *>(m_bytes.data()), imageSize / 4);
        for (const ImageFormat format :
             {ImageFormat::Binary, ImageFormat::IntelHex, ImageFormat::SRecord}) {
            const QString path = m_dir.filePath(QString::number(int(format)));
            writeFile(path, writeProgramImage(imageIn(format, m_bytes)));
            m_paths.append(path);
        }
    }

    void readImage_data() { formats(); }
    void readImage()
    {
        QFETCH(ImageFormat, format);
        QFETCH(QString, path);
        ImageReadResult read;
        QBENCHMARK
        {
            read = readProgramImage(format, readFile(path), baseAddr);
        }
        QVERIFY(read.ok());
        QCOMPARE(read.image.startAddress, baseAddr);
        QVERIFY(read.image.bytes == m_bytes);
    }

    void writeImage_data() { formats(); }
    void writeImage()
    {
        QFETCH(ImageFormat, format);
        QFETCH(QString, path);
        const ImageReadResult read = readProgramImage(format, readFile(path), baseAddr);
        QVERIFY(read.ok());
        const QString written = path + QStringLiteral(".written");
        QBENCHMARK
        {
            writeFile(written, writeProgramImage(read.image));
        }
        QVERIFY(readFile(written) == readFile(path));
    }

private:
    void formats()
    {
        QTest::addColumn<ImageFormat>("format");
        QTest::addColumn<QString>("path");
        const char *const names[] = {"bin", "hex", "srec"};
        for (const ImageFormat format :
             {ImageFormat::Binary, ImageFormat::IntelHex, ImageFormat::SRecord}) {
            const QString path = m_paths.at(int(format));
            QTest::addRow("%s:%lld", names[int(format)], QFile(path).size()) << format << path;
        }
    }

    QTemporaryDir m_dir;
    QByteArray m_bytes;
    QStringList m_paths;
};

QTEST_GUILESS_MAIN(ImageFormatsBench)
#include "bench_imageformats.moc"
