/*
 * Checks readWholeFile and writeWholeFile on real files: reading and writing whole contents,
 * refusing paths that are missing, not regular files or over a size cap, and keeping the earlier
 * file whole when a write fails. init gives every test function a fresh temporary folder, and the
 * path and files helpers work inside it. The refusal tests hold a HangWatchdog across the call,
 * because a FIFO without a writer is expected to be refused at once. The failed-write cases use
 * FileSizeLimit and SmallDisk from the test helpers, and they expect EFBIG and ENOSPC
 * respectively.
 */
#include "params/fileaccess.h"

#include "fulldisk.h"
#include "hangwatchdog.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <sys/resource.h>
#include <sys/stat.h>

// Registers FileProblem so it can serve as a column type in the data tables.
Q_DECLARE_METATYPE(FileProblem)

class TestFileAccess : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void readsTheWholeFile_data();
    void readsTheWholeFile();
    void refusedReads_data();
    void refusedReads();
    void aFileThatCannotBeOpenedIsRefused();
    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void refusedWrites_data();
    void refusedWrites();
    void aFullDiskLeavesTheEarlierFileWhole_data();
    void aFullDiskLeavesTheEarlierFileWhole();
    void aFullTmpfsLeavesTheEarlierFileWhole();

private:
    QString path(const QString &name) const { return m_dir->filePath(name); }
    // Names of the plain files in the folder. The tests use this to check that the target is the
    // only file listed after a write.
    QStringList files() const { return QDir(m_dir->path()).entryList(QDir::Files); }

    // Reset in init, which deletes the previous QTemporaryDir and with it that test's folder.
    QScopedPointer<QTemporaryDir> m_dir;
};

void TestFileAccess::init()
{
    m_dir.reset(new QTemporaryDir);
    QVERIFY(m_dir->isValid());
}

void TestFileAccess::readsTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("cap");

    // A zero-byte file reads with a cap of 0, so the size may equal the cap.
    QTest::newRow("an empty file reads empty") << QByteArray("") << qint64(0);
    // NUL, 0xFF, CR LF, 0xFE and 0x01 must come back unchanged. The explicit length 6 keeps the
    // leading NUL, which would otherwise end the literal at once.
    QTest::newRow("every byte value is kept") << QByteArray("\0\xff\r\n\xfe\x01", 6) << qint64(100);
    QTest::newRow("a file as large as the cap reads") << QByteArray(4096, 'x') << qint64(4096);
}

void TestFileAccess::readsTheWholeFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, cap);

    QVERIFY(writeFile(path(QStringLiteral("file")), bytes));
    const FileContent content = readWholeFile(path(QStringLiteral("file")), cap);
    QCOMPARE(content.status.problem, FileProblem::None);
    QCOMPARE(content.bytes, bytes);
}

void TestFileAccess::refusedReads_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<FileProblem>("problem");
    QTest::addColumn<bool>("hasReason");

    // A path that has a regular file as its folder counts as not existing, just like an absent
    // path.
    QTest::newRow("nothing at the path")
        << QStringLiteral("missing") << FileProblem::DoesNotExist << false;
    QTest::newRow("a path beneath a regular file")
        << QStringLiteral("beneath a file") << FileProblem::DoesNotExist << false;
    QTest::newRow("a folder") << QStringLiteral("folder") << FileProblem::NotRegularFile << false;
    QTest::newRow("a FIFO without a writer is refused at once")
        << QStringLiteral("fifo") << FileProblem::NotRegularFile << false;
    QTest::newRow("a link to a FIFO")
        << QStringLiteral("link to fifo") << FileProblem::NotRegularFile << false;
    QTest::newRow("a device") << QStringLiteral("/dev/zero") << FileProblem::NotRegularFile
                              << false;
    QTest::newRow("a file one byte over the cap")
        << QStringLiteral("over the cap") << FileProblem::TooLarge << false;
    // Reading /proc/self/mem fails in the kernel, so the system's error text is expected in
    // errorString.
    QTest::newRow("a read that fails gives the system's reason")
        << QStringLiteral("/proc/self/mem") << FileProblem::ReadFailed << true;
    // /proc files report a stat size of 0 yet yield text. A file that holds more than its size
    // says is refused, here with no error text.
    QTest::newRow("a file holding more than its size says")
        << QStringLiteral("/proc/self/status") << FileProblem::ReadFailed << false;
}

void TestFileAccess::refusedReads()
{
    QFETCH(QString, fixture);
    QFETCH(FileProblem, problem);
    QFETCH(bool, hasReason);

    const qint64 cap = 1000;
    // Fixtures starting with '/' are system paths used as they are. The others are names in the
    // temporary folder, some of which are created below.
    QString file = fixture.startsWith(QLatin1Char('/')) ? fixture : path(fixture);
    if (fixture == QLatin1String("beneath a file")) {
        QVERIFY(writeFile(path(QStringLiteral("plain")), "text"));
        file = path(QStringLiteral("plain/file"));
    } else if (fixture == QLatin1String("folder")) {
        QVERIFY(QDir(m_dir->path()).mkdir(fixture));
    } else if (fixture == QLatin1String("fifo")) {
        // Creates the FIFO with no process holding its write end.
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    } else if (fixture == QLatin1String("link to fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0600), 0);
        // A symbolic link to the FIFO, which is expected to be refused as NotRegularFile like the
        // FIFO itself.
        QVERIFY(QFile::link(path(QStringLiteral("fifo")), file));
    } else if (fixture == QLatin1String("over the cap")) {
        // 1001 bytes, one over the cap of 1000.
        QVERIFY(writeFile(file, QByteArray(cap + 1, 'x')));
    }

    const HangWatchdog watchdog;
    const FileContent content = readWholeFile(file, cap);
    QCOMPARE(content.status.problem, problem);
    // errorString must be filled exactly when the row expects a system reason, which among these
    // rows is only the /proc/self/mem read.
    QCOMPARE(content.status.errorString.isEmpty(), !hasReason);
    // A refused read returns no bytes at all, never a partial buffer.
    QVERIFY(content.bytes.isEmpty());
}

void TestFileAccess::aFileThatCannotBeOpenedIsRefused()
{
    // Root opens every file, but not beyond the number of files a process may hold open.
    QVERIFY(writeFile(path(QStringLiteral("file")), "text"));
    rlimit previous;
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &previous), 0);
    rlimit none = previous;
    // With a soft limit of 0, opening any new descriptor fails with EMFILE.
    none.rlim_cur = 0;
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &none), 0);
    const FileContent content = readWholeFile(path(QStringLiteral("file")), 100);
    // The limit is restored before any QCOMPARE, because a failing QCOMPARE returns from the
    // function and would otherwise leave the process unable to open files.
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &previous), 0);

    QCOMPARE(content.status.problem, FileProblem::CannotOpen);
    QCOMPARE(content.status.errorString, qt_error_string(EMFILE));
}

void TestFileAccess::writesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("earlier"); // null: no file there yet
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("a new file") << QByteArray() << QByteArray("[s]\r\nk=v\r\n");
    QTest::newRow("a new file from no bytes") << QByteArray() << QByteArray("");
    // Shrinking from 100000 bytes to 5 checks that no old tail is left behind, which the size
    // check below confirms.
    QTest::newRow("a longer file replaced by a shorter one")
        << QByteArray(100000, 'a') << QByteArray("short");
    QTest::newRow("a file replaced by one larger than Qt's write buffer")
        << QByteArray("short") << QByteArray(100000, 'b');
}

void TestFileAccess::writesTheWholeFile()
{
    QFETCH(QByteArray, earlier);
    QFETCH(QByteArray, bytes);

    const QString file = path(QStringLiteral("file"));
    // Only a null earlier value skips the setup. The empty-but-not-null QByteArray("") in the
    // bytes column is real, zero-length content.
    if (!earlier.isNull())
        QVERIFY(writeFile(file, earlier));
    const FileStatus status = writeWholeFile(file, bytes);
    QVERIFY2(status.ok(), qPrintable(status.errorString));
    QCOMPARE(readFile(file), bytes);
    QCOMPARE(QFileInfo(file).size(), bytes.size());
    // A single listed file shows the write left nothing beside the target.
    QCOMPARE(files(), QStringList{QStringLiteral("file")});
}

void TestFileAccess::refusedWrites_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<FileProblem>("problem");

    QTest::newRow("a path beneath a regular file")
        << QStringLiteral("beneath a file") << FileProblem::CannotOpen;
    QTest::newRow("a folder that does not exist")
        << QStringLiteral("missing folder") << FileProblem::CannotOpen;
    QTest::newRow("a folder is not replaced")
        << QStringLiteral("folder") << FileProblem::NotRegularFile;
    QTest::newRow("a FIFO is not replaced")
        << QStringLiteral("fifo") << FileProblem::NotRegularFile;
}

void TestFileAccess::refusedWrites()
{
    QFETCH(QString, fixture);
    QFETCH(FileProblem, problem);

    QString file = path(fixture);
    // "plain" is created in every row, so each refusal is also checked to leave an unrelated file
    // untouched.
    QVERIFY(writeFile(path(QStringLiteral("plain")), "text"));
    if (fixture == QLatin1String("beneath a file"))
        file = path(QStringLiteral("plain/file"));
    else if (fixture == QLatin1String("missing folder"))
        file = path(QStringLiteral("missing/file"));
    else if (fixture == QLatin1String("folder"))
        QVERIFY(QDir(m_dir->path()).mkdir(fixture));
    else if (fixture == QLatin1String("fifo"))
        QCOMPARE(mkfifo(QFile::encodeName(file).constData(), 0600), 0);
    // Taken before the write, so the kind of thing at the path (absent, folder, FIFO) can be
    // compared afterwards.
    const QFileInfo before(file);

    const HangWatchdog watchdog;
    const FileStatus status = writeWholeFile(file, "bytes");
    QCOMPARE(status.problem, problem);
    // The open failures must carry the system's reason. NotRegularFile must come with an empty
    // errorString.
    QCOMPARE(status.errorString.isEmpty(), problem == FileProblem::NotRegularFile);
    QCOMPARE(readFile(path(QStringLiteral("plain"))), QByteArray("text"));
    const QFileInfo after(file);
    QCOMPARE(after.exists(), before.exists());
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isFile(), before.isFile());
}

void TestFileAccess::aFullDiskLeavesTheEarlierFileWhole_data()
{
    QTest::addColumn<int>("size");

    // Qt keeps up to 16 KiB in its buffer: the write itself "succeeds", and Qt 5.15's
    // commit() then renamed the first 4 KiB over the earlier file and reported success.
    QTest::newRow("new bytes that fit Qt's write buffer") << 10 * 1024;
    QTest::newRow("new bytes beyond Qt's write buffer") << 100 * 1024;
}

void TestFileAccess::aFullDiskLeavesTheEarlierFileWhole()
{
    QFETCH(int, size);

    const QString file = path(QStringLiteral("file"));
    const QByteArray earlier(10 * 1024, 'a');
    // The earlier 10 KiB file is written before the limit is set, so it may be larger than the
    // limit.
    QVERIFY(writeFile(file, earlier));
    FileStatus status;
    {
        // The limit lasts only for this block, so readFile and files() below run without it.
        const FileSizeLimit limit(4096);
        status = writeWholeFile(file, QByteArray(size, 'b'));
    }
    // Both sizes must fail with EFBIG, including 10 KiB, which fits Qt's buffer. The earlier 10
    // KiB must stay unchanged and be the only file.
    QCOMPARE(status.problem, FileProblem::WriteFailed);
    QCOMPARE(status.errorString, qt_error_string(EFBIG));
    QCOMPARE(readFile(file), earlier);
    QCOMPARE(files(), QStringList{QStringLiteral("file")});
}

void TestFileAccess::aFullTmpfsLeavesTheEarlierFileWhole()
{
    // A 64 KiB tmpfs. Mounting it can be refused, and the test is then skipped.
    const SmallDisk disk(64 * 1024);
    if (!disk.isMounted())
        QSKIP("this test may not mount a tmpfs");
    const QString file = disk.filePath(QStringLiteral("file"));
    const QByteArray earlier(10 * 1024, 'a');
    QVERIFY(writeFile(file, earlier));
    // The filler takes the remaining space, so the 10 KiB replacement must fail with ENOSPC while
    // the earlier content survives.
    QVERIFY(disk.fill(QStringLiteral("filler")));

    const FileStatus status = writeWholeFile(file, QByteArray(10 * 1024, 'b'));
    QCOMPARE(status.problem, FileProblem::WriteFailed);
    QCOMPARE(status.errorString, qt_error_string(ENOSPC));
    QCOMPARE(readFile(file), earlier);
}

QTEST_GUILESS_MAIN(TestFileAccess)
#include "tst_fileaccess.moc"
