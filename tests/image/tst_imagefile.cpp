/*
 * Checks readImageFile and writeImageFile against real files, each test in a fresh temporary
 * folder that init() creates and path() joins names into. Reads must return the file's bytes, or
 * else the matching FileProblem and no bytes for a FIFO, a device, a file over maxImageFileSize or
 * a missing path. Writes must replace longer earlier content, report a missing folder with the
 * system's ENOENT text, and, when a size limit stops the write, report EFBIG while the earlier
 * file stays whole and nothing else is left behind.
 */
#include "image/imagefile.h"

#include "fulldisk.h"
#include "hangwatchdog.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/stat.h>

// Registered so FileProblem can be a data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(FileProblem)

class TestImageFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsTheImage();
    void refusedReads_data();
    void refusedReads();
    void writesTheImage();
    void aFolderThatDoesNotExistCannotBeOpened();
    void aFullDiskLeavesTheEarlierImageWhole();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }

    QScopedPointer<QTemporaryDir> m_dir;
};

void TestImageFile::init()
{
    // Qt Test calls init() before every test function, and replacing the pointer removes the
    // previous folder, so no test sees another's files.
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestImageFile::readsTheImage()
{
    const QByteArray image("\x00\xff\x10\x20", 4);
    QVERIFY(writeFile(path(QStringLiteral("motor.bin")), image));
    const FileContent content = readImageFile(path(QStringLiteral("motor.bin")));
    QCOMPARE(content.status.problem, FileProblem::None);
    QCOMPARE(content.bytes, image);
}

void TestImageFile::refusedReads_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<FileProblem>("problem");

    QTest::newRow("a FIFO") << QStringLiteral("fifo") << FileProblem::NotRegularFile;
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << FileProblem::NotRegularFile;
    QTest::newRow("a file one byte over the cap")
        << QStringLiteral("over the cap") << FileProblem::TooLarge;
    QTest::newRow("nothing at the path") << QStringLiteral("missing") << FileProblem::DoesNotExist;
}

void TestImageFile::refusedReads()
{
    QFETCH(QString, fixture);
    QFETCH(FileProblem, problem);

    // A fixture starting with a slash is used as an absolute path, as for /dev/zero; any other
    // name goes into the temporary folder, and the missing row's name is never created there.
    const QString file = fixture.startsWith(QLatin1Char('/')) ? fixture : path(fixture);
    if (fixture == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (fixture == QLatin1String("over the cap")) {
        // Sparse: 1 GiB without a byte of it written.
        QVERIFY(writeFile(file, "image"));
        QVERIFY(QFile::resize(file, maxImageFileSize + 1));
    }

    const HangWatchdog watchdog;
    const FileContent content = readImageFile(file);
    QCOMPARE(content.status.problem, problem);
    QVERIFY(content.bytes.isEmpty());
}

void TestImageFile::writesTheImage()
{
    const QString file = path(QStringLiteral("motor.bin"));
    // The earlier content is far longer than the four-byte image, so the comparison shows the file
    // was cut to the new length, not just overwritten at its start.
    QVERIFY(writeFile(file, QByteArray(20000, 'a')));
    const QByteArray image("\x00\xff\x10\x20", 4);
    QCOMPARE(writeImageFile(file, image), ImageWrite::Written);
    QCOMPARE(readFile(file), image);
}

void TestImageFile::aFolderThatDoesNotExistCannotBeOpened()
{
    FileStatus status;
    QCOMPARE(writeImageFile(path(QStringLiteral("missing/motor.bin")), "image", &status),
             ImageWrite::CannotOpen);
    QCOMPARE(status.problem, FileProblem::CannotOpen);
    QCOMPARE(status.errorString, qt_error_string(ENOENT));
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestImageFile::aFullDiskLeavesTheEarlierImageWhole()
{
    const QString file = path(QStringLiteral("motor.bin"));
    const QByteArray earlier(10 * 1024, 'a');
    QVERIFY(writeFile(file, earlier));
    ImageWrite written = ImageWrite::Written;
    FileStatus status;
    {
        // Kept in its own block so that only the write runs while it exists; 4096 bytes is below
        // the 10 KiB being written.
        const FileSizeLimit limit(4096);
        written = writeImageFile(file, QByteArray(10 * 1024, 'b'), &status);
    }
    QCOMPARE(written, ImageWrite::CannotWrite);
    QCOMPARE(status.problem, FileProblem::WriteFailed);
    QCOMPARE(status.errorString, qt_error_string(EFBIG));
    QCOMPARE(readFile(file), earlier);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("motor.bin")});
}

QTEST_GUILESS_MAIN(TestImageFile)
#include "tst_imagefile.moc"
