// torvane-cli set writes a pair as a pair: in the format asked for, never through a link at
// the names it makes, never over other bytes unasked, and never mixed with another run's.
#include "clifixture.h"
#include "clirun.h"

#include "image/crc16.h"

#include <QProcess>
#include <QTest>

#include <memory>
#include <vector>

namespace {

// g_faultMask (at 0x7C0C) set to value.
QByteArray imageWithMask(quint32 value)
{
    // Starts from the fixture's template image and overwrites the four bytes at 0x7C0C with the
    // value, low byte first. Example: 31 writes 1f 00 00 00.
    QByteArray image = CliFixture::templateImage();
    for (int k = 0; k < 4; ++k)
        image[0x7C0C + k] = char(value >> (8 * k));
    return image;
}

// The expected name depends only on the CRC-16 of the image bytes, so two different images with
// equal CRC-16 get the same name.
QString savedName(const QByteArray &image)
{
    return QStringLiteral("motor_2024-03-05_cksum-") + formatCrc16(crc16(image));
}

// Two masks whose images differ and carry the same CRC-16, so the same names.
const quint32 firstMask = 5155;
// In the companion these masks appear as value=0x00001423 and value=0x00010000. The concurrent
// test looks for those texts to tell which run's companion was left.
const quint32 secondMask = 65536;

} // namespace

// Runs torvane-cli set into the fixture's out folder. cleanup empties that folder after every
// slot, so each test sees only the files its own runs made.
class CliPairTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

    // Every run uses the same pair, out folder and date, so the saved names depend only on the
    // values being set.
    QStringList setArguments(const QStringList &more) const
    {
        return QStringList{"set", "motor.bin", "motor.ini", "--out",
                           "out", "--date",    "2024-03-05"} +
               more;
    }

    CliResult set(const QStringList &more) { return runTool(setArguments(more), m_files.folder()); }

    QString out(const QString &name) const { return m_files.out() + '/' + name; }

private slots:
    // Removes out and creates it again after each slot or row. If that fails, the slot fails
    // instead of leaving files behind for the next test.
    void cleanup()
    {
        QDir folder(m_files.out());
        QVERIFY(folder.removeRecursively() && folder.mkpath(folder.path()));
    }

    // Each row gives a --format value, the file suffix expected, and the first bytes expected in
    // the image file. The last row shows that the format name is matched without regard to case.
    void formatNamesTheSuffixAndTheContent_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QByteArray>("start");
        QTest::newRow("hex: Intel HEX with extended linear addresses")
            << "hex"
            << ".hex" << QByteArray(":020000040800F2\n:10000000");
        QTest::newRow("srec: S3 records") << "srec"
                                          << ".srec" << QByteArray("S3150800000");
        // For bin, the file must begin with the patched image's own first 16 bytes.
        QTest::newRow("bin: the flat image") << "bin"
                                             << ".bin" << imageWithMask(31).left(16);
        QTest::newRow("the format's name in any case") << "HEX"
                                                       << ".hex" << QByteArray(":02");
    }

    void formatNamesTheSuffixAndTheContent()
    {
        QFETCH(QString, format);
        QFETCH(QString, suffix);
        QFETCH(QByteArray, start);
        const CliResult result = set({"g_faultMask=31", "--format", format});
        COMPARE_STATUS(result, 0);
        // The name is always the CRC-16 of the flat image, so the .hex and .srec files carry the
        // same name a .bin would.
        const QString name = savedName(imageWithMask(31));
        QStringList expected{name + suffix, name + ".ini"};
        // Sorted so the expectation is in alphabetical order whatever the suffix; for example
        // ".hex" comes before ".ini" and ".srec" after it.
        expected.sort();
        QCOMPARE(filesIn(m_files.out()), expected);
        QVERIFY(readFile(out(name + suffix)).startsWith(start));
    }

    void anUnknownFormatIsWrongUsage()
    {
        // An unknown format is wrong usage: status 2, a message listing the accepted formats, and
        // an empty out folder.
        const CliResult result = set({"g_faultMask=31", "--format", "elf"});
        COMPARE_STATUS(result, 2);
        QCOMPARE(result.errText(), "torvane-cli set: --format elf is none of bin, hex, srec\n");
        QCOMPARE(filesIn(m_files.out()), QStringList());
    }

    // A link at a name set makes, dangling or not, is not written through: status 3,
    // nothing written, the link's target untouched.
    void aLinkAtAMadeNameIsRefused_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("dangling");
        QTest::newRow("a dangling link at the image's name") << ".bin" << true;
        QTest::newRow("a link to a file at the image's name") << ".bin" << false;
        QTest::newRow("a dangling link at the companion's name") << ".ini" << true;
    }

    void aLinkAtAMadeNameIsRefused()
    {
        QFETCH(QString, suffix);
        QFETCH(bool, dangling);
        const QString name = savedName(imageWithMask(31));
        const QString target = m_files.path("target" + suffix);
        // Deletes any target left by an earlier row, so that in a dangling row the link really
        // points at nothing.
        QFile::remove(target);
        if (!dangling)
            QVERIFY(writeFile(target, "kept"));
        // Creates the link in out at exactly the name the run will make for this suffix.
        QVERIFY(QFile::link(target, out(name + suffix)));
        const CliResult result = set({"g_faultMask=31"});
        COMPARE_STATUS(result, 3);
        QCOMPARE(result.errText(), "torvane-cli set: cannot write " + out(name + suffix) +
                                       ": A symbolic link; Torvane does not write through links "
                                       "at the names it makes\n");
        // QDir::System is included so that a dangling link is still listed. out must hold only the
        // link, which shows that the other file of the pair was not written either.
        QCOMPARE(
            QDir(m_files.out()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
            QStringList{name + suffix});
        // The target exists only in the row that created it, and its content is still "kept".
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(readFile(target), QByteArray("kept"));
    }

    // A rerun writes the same bytes: success. A save of other values under the same
    // names (the checksums collide) is refused unless --overwrite.
    void aPairIsReplacedOnlyWhenAskedTo()
    {
        const QString name = savedName(imageWithMask(firstMask));
        // Confirms the collision first. If the template image ever changed, the test would fail
        // here with a clear reason instead of at a confusing later step.
        QCOMPARE(savedName(imageWithMask(secondMask)), name);
        const QString first = "g_faultMask=" + QString::number(firstMask);
        const QString second = "g_faultMask=" + QString::number(secondMask);
        COMPARE_STATUS(set({first}), 0);
        // Keeps the first companion so the test can show that a refused run leaves it unchanged.
        const QByteArray companion = readFile(out(name + ".ini"));
        COMPARE_STATUS(set({first}), 0);

        const CliResult refused = set({second});
        COMPARE_STATUS(refused, 3);
        // The refusal names the .bin, and neither file of the pair changes.
        QCOMPARE(refused.errText(), "torvane-cli set: cannot write " + out(name + ".bin") +
                                        ": An earlier file of that name holds other bytes "
                                        "(--overwrite replaces it)\n");
        QCOMPARE(readFile(out(name + ".bin")), imageWithMask(firstMask));
        QCOMPARE(readFile(out(name + ".ini")), companion);

        // With --overwrite both files are replaced. The companion shows 65536 as value=0x00010000,
        // because this parameter is displayed in hexadecimal.
        COMPARE_STATUS(set({second, "--overwrite"}), 0);
        QCOMPARE(readFile(out(name + ".bin")), imageWithMask(secondMask));
        QVERIFY(readFile(out(name + ".ini")).contains("value=0x00010000"));
    }

    // Runs of two value sets whose pairs carry the same names, all at once: the pair left is
    // one run's image with the same run's companion, and every run that said it saved
    // holds what is on disk (without --overwrite) or saved before another replaced it.
    void concurrentRunsNeverLeaveAMixedPair_data()
    {
        QTest::addColumn<bool>("overwrite");
        QTest::newRow("with --overwrite") << true;
        QTest::newRow("without --overwrite") << false;
    }

    void concurrentRunsNeverLeaveAMixedPair()
    {
        QFETCH(bool, overwrite);
        const QString name = savedName(imageWithMask(firstMask));
        // QProcess is a QObject, so it cannot be copied. The vector holds owning pointers, which
        // keep each process alive until the slot ends.
        std::vector<std::unique_ptr<QProcess>> runs;
        for (int i = 0; i < 20; ++i) {
            // Even-numbered runs set firstMask and odd-numbered runs set secondMask, ten of each,
            // and all of them save under the same names.
            const quint32 mask = i % 2 ? secondMask : firstMask;
            QStringList arguments = setArguments({"g_faultMask=" + QString::number(mask)});
            if (overwrite)
                arguments << "--overwrite";
            runs.push_back(std::make_unique<QProcess>());
            runs.back()->setWorkingDirectory(m_files.folder());
            // All twenty runs are started before any is waited on, so they overlap.
            runs.back()->start(cliProgram(), arguments);
        }
        QVector<int> statuses;
        for (const auto &run : runs) {
            QVERIFY(run->waitForFinished(120000));
            statuses.append(run->exitCode());
        }

        const QByteArray image = readFile(out(name + ".bin"));
        const QByteArray companion = readFile(out(name + ".ini"));
        // Whichever mask's image was left on disk, the companion must carry that same mask's
        // value.
        const bool firstWon = image == imageWithMask(firstMask);
        QVERIFY(firstWon || image == imageWithMask(secondMask));
        QVERIFY(companion.contains(firstWon ? "value=0x00001423" : "value=0x00010000"));
        // Exactly one pair must remain, with no temporary or extra files.
        QCOMPARE(filesIn(m_files.out()), QStringList({name + ".bin", name + ".ini"}));
        for (int i = 0; i < int(runs.size()); ++i) {
            const bool sameAsLeft = (i % 2 == 0) == firstWon;
            // With --overwrite every run must succeed. Without it, runs that set the winning mask
            // succeed because they wrote the same bytes, and the others must end with status 3.
            const int expected = overwrite || sameAsLeft ? 0 : 3;
            // On a wrong status the failure message gives the run's index, its status and its
            // stderr.
            QVERIFY2(statuses.at(i) == expected,
                     qPrintable(QStringLiteral("run %1: status %2, %3")
                                    .arg(i)
                                    .arg(statuses.at(i))
                                    .arg(QString::fromUtf8(runs.at(i)->readAllStandardError()))));
        }
    }
};

// Runs the tests without a GUI application object.
QTEST_GUILESS_MAIN(CliPairTest)
#include "tst_cli_pair.moc"
