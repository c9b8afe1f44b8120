/*
 * Tests ProfileFile, a reader and writer of INI-style parameter files, with Qt Test cases, many of
 * them table-driven. Each case starts from params.ini in a fresh temporary folder made by init(),
 * writes the starting bytes with writeFile, and checks results with readFile or a second
 * ProfileFile. Reads cover line endings, blanks, quotes, case-insensitive names, first-match rules
 * and a 260-byte cut. Writes go through setValue, show in the same object's reads at once, and
 * reach disk only on commit(), which must keep the untouched bytes. Failure cases check that
 * unreadable files, refused names and failed saves leave the file on disk unchanged and keep
 * gathered writes for a retry.
 */
#include "params/profilefile.h"

#include "fulldisk.h"
#include "hangwatchdog.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <limits>
#include <sys/stat.h>

// Registers FileProblem with the meta-type system so it can be a QTest column, added with
// addColumn<FileProblem> and taken out with QFETCH in unreadableFiles.
Q_DECLARE_METATYPE(FileProblem)

namespace {

// Stands in the tables for "no file at the path"; an empty file is QByteArray("").
const QByteArray noFile;
// Put in front of file bytes in the rows that check a byte-order mark is skipped on read and kept
// on write.
const QByteArray bom = "\xEF\xBB\xBF";

} // namespace

// Holds the test slots for ProfileFile; the *_data slots fill row tables that Qt Test feeds to the
// slot of the same name without the suffix.
class TestProfileFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void read_data();
    void read();
    void readProfileTexts_data();
    void readProfileTexts();
    void readsComeFromTheFirstParse();
    void copiesDoNotSeeEachOthersWrites();
    void sectionCountCountsDistinctNames();
    void manySectionsAreEachFoundOnce();
    void write_data();
    void write();
    void manyWritesLandInOneCommit();
    void nothingGatheredStillWritesTheFile_data();
    void nothingGatheredStillWritesTheFile();
    void unreadableFiles_data();
    void unreadableFiles();
    void refusedWrites_data();
    void refusedWrites();
    void failedCommit_data();
    void failedCommit();
    void failedCommitLeavesTheFileAsItWas();
    void aFullDiskLeavesTheFileAsItWas();
    void readProfileNumber_data();
    void readProfileNumber();
    void writeProfileInt_data();
    void writeProfileInt();

private:
    // Every case uses this one file name inside the current temporary folder, so a path never
    // carries over from an earlier case.
    QString filePath() const { return m_dir->filePath(QStringLiteral("params.ini")); }

    // Replaced in init(); resetting the pointer destroys the previous QTemporaryDir, which removes
    // its folder and everything a case left there.
    QScopedPointer<QTemporaryDir> m_dir;
};

// Qt Test calls this before each test function and each data row, so rows such as "an absent file
// reads empty" start without params.ini.
void TestProfileFile::init()
{
    m_dir.reset(new QTemporaryDir);
    // An invalid temporary folder would make every path below meaningless, so the case stops here.
    QVERIFY(m_dir->isValid());
}

// Each row gives the whole file, the section and key asked for, and the expected bytes; a null
// expected value means the lookup finds nothing.
void TestProfileFile::read_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");

    // One 'a', 149 two-byte pairs (298 bytes) and one 'b' make the 300 bytes used by the
    // length-cut rows.
    const QByteArray multiByte = "a" + QByteArray("\xC3\xA9").repeated(149) + "b"; // 300 bytes

    // Space, tab and vertical tab are all trimmed from the header name, key and value, but the "
    // \t " between a and b stays.
    QTest::newRow("blanks and vertical tabs around names and value are ignored, inner kept")
        << QByteArray("[ \t s \v]\n \v\tk \t=\v  a \t b \v\t\n") << QByteArray("s")
        << QByteArray("k") << QByteArray("a \t b");
    QTest::newRow("blanks around the asked names are ignored")
        << QByteArray("[s]\nk=v\n") << QByteArray(" s\t") << QByteArray("\vk ") << QByteArray("v");
    QTest::newRow("LF ends lines")
        << QByteArray("[s]\nj=1\nk=2\n") << QByteArray("s") << QByteArray("k") << QByteArray("2");
    QTest::newRow("CR alone ends lines")
        << QByteArray("[s]\rj=1\rk=2") << QByteArray("s") << QByteArray("k") << QByteArray("2");
    QTest::newRow("CRLF ends lines") << QByteArray("[s]\r\nj=1\r\nk=2\r\n") << QByteArray("s")
                                     << QByteArray("k") << QByteArray("2");
    // Traced: "[t]" ends at \r, "[s]" at \n, the lone \r ends an empty line, "j=1" ends at \r\n as
    // one ending, the next \n ends another empty line, and "k=2" runs to the end of the file.
    QTest::newRow("mixed line endings each end a line")
        << QByteArray("[t]\r[s]\n\rj=1\r\n\nk=2") << QByteArray("s") << QByteArray("k")
        << QByteArray("2");
    QTest::newRow("blank lines are skipped")
        << QByteArray("\n  \n[s]\n\n \t\nk=v\n") << QByteArray("s") << QByteArray("k")
        << QByteArray("v");
    // The ';' is preceded by a blank, so comment detection applies to the trimmed line and the key
    // is never defined.
    QTest::newRow("a line starting with ';' is a comment")
        << QByteArray("[s]\n ;k=v\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    // Only ';' marks a comment, so "#k" is an ordinary key name.
    QTest::newRow("a line starting with '#' is a key")
        << QByteArray("[s]\n#k=v\n") << QByteArray("s") << QByteArray("#k") << QByteArray("v");
    QTest::newRow("';' after a value is part of it")
        << QByteArray("[s]\nk=a ; b\n") << QByteArray("s") << QByteArray("k")
        << QByteArray("a ; b");
    QTest::newRow("'#' after a value is part of it")
        << QByteArray("[s]\nk=a # b\n") << QByteArray("s") << QByteArray("k")
        << QByteArray("a # b");
    QTest::newRow("double quotes around a trimmed value are removed")
        << QByteArray("[s]\nk= \"a b\" \n") << QByteArray("s") << QByteArray("k")
        << QByteArray("a b");
    QTest::newRow("single quotes around a value are removed")
        << QByteArray("[s]\nk='x'\n") << QByteArray("s") << QByteArray("k") << QByteArray("x");
    // The outer double quotes go; the single quotes and the double quote inside them stay as value
    // bytes.
    QTest::newRow("only the outer pair of quotes is removed")
        << QByteArray("[s]\nk=\"'a\"b'\"\n") << QByteArray("s") << QByteArray("k")
        << QByteArray("'a\"b'");
    // With the two quote marks removed nothing is left, so the expected value is null rather than
    // one containing quote characters.
    QTest::newRow("a pair of quotes alone reads empty")
        << QByteArray("[s]\nk=\"\"\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    QTest::newRow("a lone quote stays")
        << QByteArray("[s]\nk=\"\n") << QByteArray("s") << QByteArray("k") << QByteArray("\"");
    QTest::newRow("mismatched quotes stay")
        << QByteArray("[s]\nk=\"a'\n") << QByteArray("s") << QByteArray("k") << QByteArray("\"a'");
    // "[S]" repeats "s" without regard to case, so its k=3 is not looked at and "k" is not found
    // in the first "[s]".
    QTest::newRow("only the first section of a name is searched")
        << QByteArray("[s]\nj=1\n[t]\n[S]\nj=2\nk=3\n") << QByteArray("s") << QByteArray("k")
        << QByteArray();
    // The second "[s]" is a repeat, so j=2 never replaces the first section's j=1.
    QTest::newRow("the first section of a name keeps its keys")
        << QByteArray("[s]\nj=1\n[s]\nj=2\n") << QByteArray("s") << QByteArray("j")
        << QByteArray("1");
    // "K" matches "k" without regard to case, so K=2 is a repeat and the first line's value 1 is
    // read.
    QTest::newRow("the first key of a name wins")
        << QByteArray("[s]\nk=1\nK=2\n") << QByteArray("s") << QByteArray("k") << QByteArray("1");
    QTest::newRow("names match without regard to case, values keep theirs")
        << QByteArray("[SeC]\nKeY=VaLue\n") << QByteArray("sEc") << QByteArray("kEy")
        << QByteArray("VaLue");
    // Folding covers ASCII letters only, so these two spellings differ and the key is not found.
    QTest::newRow("letters beyond ASCII are not folded")
        << QByteArray("[s]\n\xC3\x89=v\n") << QByteArray("s") << QByteArray("\xC3\xA9")
        << QByteArray();
    // Only the first '=' splits name from value; later ones belong to the value.
    QTest::newRow("a key line is split at its first '='")
        << QByteArray("[s]\nk=a=b\n") << QByteArray("s") << QByteArray("k") << QByteArray("a=b");
    // A key line before the first header belongs to no section, so "[s]" has no k.
    QTest::newRow("a key before any section cannot be read")
        << QByteArray("k=v\n[s]\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    QTest::newRow("a line without '=' is no key")
        << QByteArray("[s]\nk\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    QTest::newRow("a section name is trimmed")
        << QByteArray("[ common ]\nk=v\n") << QByteArray("common") << QByteArray("k")
        << QByteArray("v");
    // "[s " has no ']', so the name is the rest of the line, trimmed to "s".
    QTest::newRow("a header without ']' runs to the end of its line")
        << QByteArray("[s \nk=v\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    // The text "k=x" after ']' is dropped, so k is defined only by the next line.
    QTest::newRow("the rest of a header line after ']' is ignored")
        << QByteArray("[s] k=x\nk=v\n") << QByteArray("s") << QByteArray("k") << QByteArray("v");
    QTest::newRow("an empty value reads empty")
        << QByteArray("[s]\nk=\nj=1\n") << QByteArray("s") << QByteArray("k") << QByteArray();
    // The cut after 260 bytes falls between the two bytes of an "é".
    QTest::newRow("a 300-byte value reads as its first 260 bytes")
        << "[s]\nk=" + multiByte + "\n"
        << QByteArray("s") << QByteArray("k") << multiByte.left(260);
    // The line holds 302 value bytes with the quotes; removing them first leaves 300, cut to the
    // same 260 as the unquoted row.
    QTest::newRow("the cut applies after the quotes are removed")
        << "[s]\nk=\"" + multiByte + "\"\n"
        << QByteArray("s") << QByteArray("k") << multiByte.left(260);
    QTest::newRow("a byte-order mark is skipped")
        << bom + "[s]\nk=v\n"
        << QByteArray("s") << QByteArray("k") << QByteArray("v");
    // noFile is null, so read() does not create the file at all.
    QTest::newRow("an absent file reads empty")
        << noFile << QByteArray("s") << QByteArray("k") << QByteArray();
    QTest::newRow("an absent section reads empty")
        << QByteArray("[s]\nk=v\n") << QByteArray("t") << QByteArray("k") << QByteArray();
    QTest::newRow("an absent key reads empty")
        << QByteArray("[s]\nk=v\n") << QByteArray("s") << QByteArray("j") << QByteArray();
}

// Runs one read_data row: write the file unless the row has none, open it and compare one lookup.
void TestProfileFile::read()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);

    // A null row means no file; an empty but non-null row still creates an empty file.
    if (!file.isNull())
        QVERIFY(writeFile(filePath(), file));
    // A const object is enough: reading needs no non-const call.
    const ProfileFile profile(filePath());
    QCOMPARE(profile.readProfileString(section, key), value);
}

void TestProfileFile::readProfileTexts_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArrayList>("keys");
    // Each expected text lines up with the asked key at the same index.
    QTest::addColumn<QStringList>("texts"); // a null text: no such key

    // "a" finds A=1 first, since later "a=3" is a repeat; "B" finds b=2; asking "a" twice gives
    // "1" twice; "missing" gets a null text.
    QTest::newRow("each asked key gets the text of its first key line, absent ones none")
        << QByteArray("[s]\nb=2\nA=1\na=3\n") << QByteArray("s")
        << QByteArrayList{"a", "missing", "B", "a"}
        << QStringList{QStringLiteral("1"), QString(), QStringLiteral("2"), QStringLiteral("1")};
    // The leading byte-order mark is skipped; 0xFF and the unfinished 0xC3 before "b" each turn
    // into one U+FFFD.
    QTest::newRow("stray bytes that are not UTF-8 read as replacement characters")
        << QByteArray("\xEF\xBB\xBF[s]\nk=a\xFF\xC3"
                      "b\n")
        << QByteArray("s") << QByteArrayList{"k"}
        << QStringList{QStringLiteral("a\uFFFD\uFFFD"
                                      "b")};
    // An absent section still yields one entry per asked key, each of them null.
    QTest::newRow("an absent section gives no texts")
        << QByteArray("[s]\nk=v\n") << QByteArray("t") << QByteArrayList{"k", "j"}
        << QStringList{QString(), QString()};
}

void TestProfileFile::readProfileTexts()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, section);
    QFETCH(QByteArrayList, keys);
    QFETCH(QStringList, texts);

    QVERIFY(writeFile(filePath(), file));
    const ProfileFile profile(filePath());
    // A readable file reports no read problem, so the texts come from real parsed content.
    QCOMPARE(profile.readProblem().problem, FileProblem::None);
    // The result has one entry per asked key, in the same order.
    const QVector<QString> read = profile.readProfileTexts(section, keys.toVector());
    QCOMPARE(read.size(), texts.size());
    for (int i = 0; i < texts.size(); ++i) {
        QCOMPARE(read.at(i), texts.at(i));
        // QCOMPARE treats a null and an empty QString as equal, so nullness is checked on its own
        // to tell an absent key from an empty value.
        QCOMPARE(read.at(i).isNull(), texts.at(i).isNull());
    }
}

// Checks that a ProfileFile keeps what it parsed: a later change on disk is seen only by a new
// object.
void TestProfileFile::readsComeFromTheFirstParse()
{
    QVERIFY(writeFile(filePath(), "[s]\nk=1\n"));
    const ProfileFile profile(filePath());
    QCOMPARE(profile.readProfileString("s", "k"), QByteArray("1"));

    QVERIFY(writeFile(filePath(), "[s]\nk=2\n"));
    // The file now says 2, yet the object still answers from the content it parsed before the
    // rewrite.
    QCOMPARE(profile.readProfileString("s", "k"), QByteArray("1"));
    QCOMPARE(ProfileFile(filePath()).readProfileString("s", "k"), QByteArray("2"));
}

// Checks that a copy carries its own gathered writes, and that committing them does not update the
// original.
void TestProfileFile::copiesDoNotSeeEachOthersWrites()
{
    QVERIFY(writeFile(filePath(), "[s]\nk=1\n"));
    ProfileFile original(filePath());
    QCOMPARE(original.readProfileString("s", "k"), QByteArray("1"));

    ProfileFile copy = original;
    QVERIFY(copy.setValue("s", "k", "2"));
    QCOMPARE(copy.readProfileString("s", "k"), QByteArray("2"));
    // The copy's setValue is seen by the copy at once but not by the original it came from.
    QCOMPARE(original.readProfileString("s", "k"), QByteArray("1"));

    QVERIFY(copy.commit());
    QCOMPARE(copy.readProfileString("s", "k"), QByteArray("2"));
    // Even after the copy's commit has put 2 on disk, the original keeps its parsed 1.
    QCOMPARE(original.readProfileString("s", "k"), QByteArray("1"));
    QCOMPARE(ProfileFile(filePath()).readProfileString("s", "k"), QByteArray("2"));
}

// Counts sections by distinct name: "[a]", "[B]"/"[b]" and "[ c ]" give 3; the key before the
// first header adds none.
void TestProfileFile::sectionCountCountsDistinctNames()
{
    QVERIFY(writeFile(filePath(), "k=1\n[a]\n[B]\n[b]\n[ c ]\nk=1\n"));
    ProfileFile profile(filePath());
    QCOMPARE(profile.sectionCount(), 3);

    // "d" and "D" are one new section and "a" already exists, so the gathered writes raise the
    // count from 3 to 4 before any commit.
    QVERIFY(profile.setValue("d", "k", "1"));
    QVERIFY(profile.setValue("D", "j", "2"));
    QVERIFY(profile.setValue("a", "k", "3"));
    QCOMPARE(profile.sectionCount(), 4);
}

void TestProfileFile::manySectionsAreEachFoundOnce()
{
    // Enough names for the table of sections to grow many times; each name then comes again
    // in other letter case, a repeat that is neither counted nor searched.
    const int count = 3000;
    // Sections Param0 to Param2999 each hold k equal to their number; the later "pARAM" repeats
    // hold k=x and j=y.
    QByteArray file;
    for (int i = 0; i < count; ++i)
        file += "[Param" + QByteArray::number(i) + "]\nk=" + QByteArray::number(i) + "\n";
    for (int i = 0; i < count; ++i)
        file += "[pARAM" + QByteArray::number(i) + "]\nk=x\nj=y\n";
    QVERIFY(writeFile(filePath(), file));

    const ProfileFile profile(filePath());
    // The 3000 repeats in other letter case are not counted.
    QCOMPARE(profile.sectionCount(), count);
    for (int i = 0; i < count; ++i) {
        const QByteArray section = "param" + QByteArray::number(i);
        QCOMPARE(profile.readProfileString(section, "k"), QByteArray::number(i));
        // j exists only in the repeats, which are never searched, so it reads empty.
        QCOMPARE(profile.readProfileString(section, "j"), QByteArray());
    }
    // Param3000 was never written, so the lookup just past the last name finds nothing.
    QCOMPARE(profile.readProfileString("param" + QByteArray::number(count), "k"), QByteArray());
}

// Each row gives starting bytes, a flat list of section/key/value triples to set, and the exact
// bytes expected after commit.
void TestProfileFile::write_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArrayList>("writes"); // section, key, value; section, key, value...
    QTest::addColumn<QByteArray>("expected");

    // A replaced key line becomes its trimmed name, '=' and the new value: "  Chip_Series =  TV-3
    // " turns into "Chip_Series=TV-4", and "\tValue\t= 0x10 ; rpm" loses its trailing text too.
    // Lines not written, the header spellings and the missing final line break of "value=6" stay
    // as they were.
    QTest::newRow("replacing values keeps every other byte of the file")
        << bom + "; Torvane parameter file\n"
                 "\n"
                 "[common]\n"
                 "params_count = 2\n"
                 "  Chip_Series =  TV-3 \n"
                 "# text, not a comment\n"
                 "\n"
                 "[param1]\n"
                 "\tValue\t= 0x10 ; rpm\n"
                 "hexdisplay=1\n"
                 "; closing comment\n"
                 "\n"
                 "[param2]\n"
                 "value=5"
        << QByteArrayList{"param1", "value",  "0x20",  "COMMON", "chip_series",
                          "TV-4",   "param2", "VALUE", "6"}
        << bom + "; Torvane parameter file\n"
                 "\n"
                 "[common]\n"
                 "params_count = 2\n"
                 "Chip_Series=TV-4\n"
                 "# text, not a comment\n"
                 "\n"
                 "[param1]\n"
                 "Value=0x20\n"
                 "hexdisplay=1\n"
                 "; closing comment\n"
                 "\n"
                 "[param2]\n"
                 "value=6";
    // New keys go after x=1, the last key line of [a], in the order written, ahead of the plain
    // text, comment and blank line that precede [b].
    QTest::newRow("missing keys go after the section's last key, before what closes it")
        << QByteArray("[a]\nx=1\ntext without equals\n; about b\n\n[b]\ny=2\n")
        << QByteArrayList{"a", "z", "3", "a", "w", "4"}
        << QByteArray("[a]\nx=1\nz=3\nw=4\ntext without equals\n; about b\n\n[b]\ny=2\n");
    // [a] has no key line, so k=v goes straight under its header, ahead of the comment.
    QTest::newRow("a missing key in a section without keys goes right after its header")
        << QByteArray("[a]\n; nothing yet\n\n[b]\n") << QByteArrayList{"a", "k", "v"}
        << QByteArray("[a]\nk=v\n; nothing yet\n\n[b]\n");
    // The unterminated x=1 first gets an LF, the file's only line ending, and the new line ends
    // with one too.
    QTest::newRow("a missing key after a last line without line break gets one")
        << QByteArray("[a]\nx=1") << QByteArrayList{"a", "k", "v"} << QByteArray("[a]\nx=1\nk=v\n");
    QTest::newRow("a missing section is appended after the final line break")
        << QByteArray("[a]\nx=1\n") << QByteArrayList{"b", "k", "v"}
        << QByteArray("[a]\nx=1\n[b]\nk=v\n");
    QTest::newRow("a missing section follows a line break added to an unterminated file")
        << QByteArray("[a]\nx=1") << QByteArrayList{"b", "k", "v"}
        << QByteArray("[a]\nx=1\n[b]\nk=v\n");
    // Without a file there is no line ending to copy, so CRLF is used.
    QTest::newRow("a missing file is created with CRLF lines")
        << noFile << QByteArrayList{"s", "k", "v"} << QByteArray("[s]\r\nk=v\r\n");
    // The byte-order mark is kept at the front and the new lines follow it.
    QTest::newRow("a file holding only a byte-order mark keeps it")
        << bom << QByteArrayList{"s", "k", "v"} << bom + "[s]\r\nk=v\r\n";
    QTest::newRow("a file without line endings gets CRLF lines")
        << QByteArray("[a]") << QByteArrayList{"a", "k", "v"} << QByteArray("[a]\r\nk=v\r\n");
    QTest::newRow("a CRLF file gets CRLF lines")
        << QByteArray("[a]\r\nx=1\r\n; end\r\n") << QByteArrayList{"a", "y", "2", "b", "k", "v"}
        << QByteArray("[a]\r\nx=1\r\ny=2\r\n; end\r\n[b]\r\nk=v\r\n");
    QTest::newRow("a CR file gets CR lines")
        << QByteArray("[a]\rx=1\r") << QByteArrayList{"a", "y", "2", "b", "k", "v"}
        << QByteArray("[a]\rx=1\ry=2\r[b]\rk=v\r");
    // The file's first line ending is LF, so y=2 gets LF though the line before it ends in CRLF.
    QTest::newRow("the first line ending of the file is the one new lines get")
        << QByteArray("[a]\nx=1\r\n") << QByteArrayList{"a", "y", "2"}
        << QByteArray("[a]\nx=1\r\ny=2\n");
    // The value is neither trimmed nor quoted, and an empty value writes a bare "y=".
    QTest::newRow("values are written verbatim")
        << QByteArray("[a]\nx=1\n") << QByteArrayList{"a", "x", " \"a b\" ; c ", "a", "y", ""}
        << QByteArray("[a]\nx= \"a b\" ; c \ny=\n");
    // k=9 replaces only the first k of [a]; j=5 is new there, so it goes after the repeat k=2, the
    // last key line of the first [a], and [A] is left alone.
    QTest::newRow("the first section and key of a name are written, not their repeats")
        << QByteArray("[a]\nk=1\nk=2\n[A]\nk=3\nj=4\n")
        << QByteArrayList{"a", "k", "9", "a", "j", "5"}
        << QByteArray("[a]\nk=9\nk=2\nj=5\n[A]\nk=3\nj=4\n");
    // The header line is left as it stands; only the key line is rebuilt, with its own spelling
    // "Speed" and no blanks.
    QTest::newRow("names are matched without regard to case and blanks")
        << QByteArray("[ Motor ]\n  Speed = 10\n") << QByteArrayList{" motor", "SPEED\t", "20"}
        << QByteArray("[ Motor ]\nSpeed=20\n");
    // k=1 lies before any header, so [a] gets a new k=2 line and the old one stays.
    QTest::newRow("a key before the first section is not the section's key")
        << QByteArray("k=1\n[a]\n") << QByteArrayList{"a", "k", "2"}
        << QByteArray("k=1\n[a]\nk=2\n");
    // b and c are new and appear in the order first written; "B"/"X" overwrite x with 3, the first
    // spellings "b" and "x" are kept, and z joins b's lines, not the end of the file.
    QTest::newRow("the last write of a key wins and a new section gathers its keys")
        << noFile << QByteArrayList{"b", "x", "1", "c", "y", "2", "B", "X", "3", "b", "z", "4"}
        << QByteArray("[b]\r\nx=3\r\nz=4\r\n[c]\r\ny=2\r\n");
}

// Runs one write_data row: gather every triple, check the disk is untouched, commit, and compare
// the bytes.
void TestProfileFile::write()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArrayList, writes);
    QFETCH(QByteArray, expected);

    if (!file.isNull())
        QVERIFY(writeFile(filePath(), file));
    ProfileFile profile(filePath());
    QByteArrayList readsBeforeCommit;
    // The triples are read three entries at a time, so i, i + 1 and i + 2 are section, key and
    // value.
    for (int i = 0; i < writes.size(); i += 3)
        QVERIFY(profile.setValue(writes.at(i), writes.at(i + 1), writes.at(i + 2)));
    for (int i = 0; i < writes.size(); i += 3)
        readsBeforeCommit << profile.readProfileString(writes.at(i), writes.at(i + 1));
    // setValue only gathers, so before commit the file still holds its starting bytes, or is still
    // absent when file is null.
    QCOMPARE(readFile(filePath()), file);

    QVERIFY2(profile.commit(), qPrintable(profile.errorString()));
    QCOMPARE(readFile(filePath()), expected);

    // What the object read before the commit is what the written file reads.
    const ProfileFile reopened(filePath());
    // Both a fresh object on the written file and the committed object must agree with the reads
    // taken before commit.
    for (int i = 0; i < writes.size(); i += 3) {
        QCOMPARE(reopened.readProfileString(writes.at(i), writes.at(i + 1)),
                 readsBeforeCommit.at(i / 3));
        QCOMPARE(profile.readProfileString(writes.at(i), writes.at(i + 1)),
                 readsBeforeCommit.at(i / 3));
    }
}

// Checks that 10000 gathered writes across 5000 sections come out together in a single commit.
void TestProfileFile::manyWritesLandInOneCommit()
{
    const int sections = 5000;
    QByteArray file;
    QByteArray expected;
    for (int i = 1; i <= sections; ++i) {
        const QByteArray n = QByteArray::number(i);
        // For i = 3 the section is "[param3]\nvalue=3\nhexdisplay=0\n; end of param3\n" and its
        // expected form has value=6 and "unit=u3" after hexdisplay=0, ahead of the comment.
        file += "[param" + n + "]\nvalue=" + n + "\nhexdisplay=0\n; end of param" + n + "\n";
        expected += "[param" + n + "]\nvalue=" + QByteArray::number(2 * i) +
                    "\nhexdisplay=0\nunit=u" + n + "\n; end of param" + n + "\n";
    }
    QVERIFY(writeFile(filePath(), file));

    ProfileFile profile(filePath());
    for (int i = 1; i <= sections; ++i) {
        const QByteArray section = "param" + QByteArray::number(i);
        QVERIFY(profile.setValue(section, "value", QByteArray::number(2 * i)));
        QVERIFY(profile.setValue(section, "unit", "u" + QByteArray::number(i)));
    }
    // None of the gathered writes reaches the disk before commit.
    QCOMPARE(readFile(filePath()), file);
    QVERIFY2(profile.commit(), qPrintable(profile.errorString()));
    QCOMPARE(readFile(filePath()), expected);
}

// Each row gives the starting file, optional content handed to the constructor, and what commit
// must leave on disk with nothing set.
void TestProfileFile::nothingGatheredStillWritesTheFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QByteArray>("content"); // null: the object reads the file
    QTest::addColumn<QByteArray>("expected");

    // With no file and no given content, commit creates the file with zero bytes.
    QTest::newRow("a missing file is created empty") << noFile << QByteArray() << QByteArray("");
    QTest::newRow("an existing file is written as it was")
        << QByteArray("[s]\nk=1\n") << QByteArray() << QByteArray("[s]\nk=1\n");
    QTest::newRow("given content is written in a new file")
        << noFile << QByteArray("[s]\r\nk=2\r\n") << QByteArray("[s]\r\nk=2\r\n");
    QTest::newRow("given content replaces an existing file")
        << QByteArray("[s]\nk=1\n") << QByteArray("[t]\n") << QByteArray("[t]\n");
}

void TestProfileFile::nothingGatheredStillWritesTheFile()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, content);
    QFETCH(QByteArray, expected);

    if (!file.isNull())
        QVERIFY(writeFile(filePath(), file));
    // The two-argument constructor takes content in place of what is on disk; the one-argument one
    // reads the file.
    ProfileFile profile =
        content.isNull() ? ProfileFile(filePath()) : ProfileFile(filePath(), content);
    // Only the case with neither a file nor given content reports DoesNotExist; given content
    // counts as readable.
    QCOMPARE(profile.readProblem().problem,
             file.isNull() && content.isNull() ? FileProblem::DoesNotExist : FileProblem::None);
    QVERIFY2(profile.commit(), qPrintable(profile.errorString()));
    QCOMPARE(profile.commitProblem().problem, FileProblem::None);
    QVERIFY(QFileInfo::exists(filePath()));
    QCOMPARE(readFile(filePath()), expected);
}

// Each row names a fixture to build at the file's path and the FileProblem that reading it must
// report.
void TestProfileFile::unreadableFiles_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<FileProblem>("problem");

    QTest::newRow("a FIFO") << QStringLiteral("fifo") << FileProblem::NotRegularFile;
    QTest::newRow("a folder") << QStringLiteral("folder") << FileProblem::NotRegularFile;
    // The cap is 64 MiB; the fixture is 67108865 bytes, one more.
    QTest::newRow("a file one byte over the cap")
        << QStringLiteral("over the cap") << FileProblem::TooLarge;
    QTest::newRow("UTF-16 with a little-endian byte-order mark")
        << QStringLiteral("utf-16le") << FileProblem::Utf16;
    QTest::newRow("UTF-16 with a big-endian byte-order mark")
        << QStringLiteral("utf-16be") << FileProblem::Utf16;
    // ASCII text in two-byte units puts a zero byte beside every character, without any byte-order
    // mark.
    QTest::newRow("UTF-16 without a byte-order mark: NUL bytes")
        << QStringLiteral("nul") << FileProblem::Utf16;
}

void TestProfileFile::unreadableFiles()
{
    QFETCH(QString, fixture);
    QFETCH(FileProblem, problem);

    const QString path = filePath();
    const QString text = QStringLiteral("[s]\r\nk=v\r\n");
    // Each branch puts a different unreadable thing at params.ini itself.
    if (fixture == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (fixture == QLatin1String("folder")) {
        QVERIFY(QDir().mkdir(path));
    } else if (fixture == QLatin1String("over the cap")) {
        // Sparse: no data is written, so the test stays quick and small.
        QVERIFY(writeFile(path, "[s]\nk=v\n"));
        // Growing the file with resize adds no written data, so the 64 MiB cap is passed cheaply.
        QVERIFY(QFile::resize(path, 64 * 1024 * 1024 + 1));
    } else if (fixture == QLatin1String("utf-16le")) {
        QVERIFY(
            writeFile(path, "\xFF\xFE" + QByteArray(reinterpret_cast<const char *>(text.utf16()),
                                                    2 * text.size())));
    } else if (fixture == QLatin1String("utf-16be")) {
        QByteArray bytes = "\xFE\xFF";
        // Each character becomes its high byte then its low byte, after the FE FF mark.
        for (const QChar c : text)
            bytes += QByteArray(1, static_cast<char>(c.unicode() >> 8)) + c.toLatin1();
        QVERIFY(writeFile(path, bytes));
    } else if (fixture == QLatin1String("nul")) {
        QVERIFY(writeFile(
            path, QByteArray(reinterpret_cast<const char *>(text.utf16()), 2 * text.size())));
    }
    const QFileInfo before(path);
    // Bytes are kept only for small regular files, so the sparse 64 MiB file, the folder and the
    // FIFO are never read here.
    const QByteArray bytesBefore =
        before.isFile() && before.size() < 1024 ? readFile(path) : QByteArray();

    // Stays alive until the end of the case, across every open and commit of the fixture below,
    // FIFO included.
    const HangWatchdog watchdog;
    // The free read function reports the same problem as the class and hands back no bytes when it
    // fails.
    const FileContent content = readParameterFileBytes(path);
    QCOMPARE(content.status.problem, problem);
    QVERIFY(content.bytes.isEmpty());
    ProfileFile profile(path);
    QCOMPARE(profile.readProblem().problem, problem);
    QCOMPARE(profile.readProfileString("s", "k"), QByteArray());
    // Gathering a write is still accepted; refusal happens when commit would have to replace the
    // file.
    QVERIFY(profile.setValue("s", "k", "w"));
    // A file that exists and cannot be read is never replaced by what little is known of it,
    // nor by content given to write there.
    QVERIFY(!profile.commit());
    // commit gives the read problem back as its own.
    QCOMPARE(profile.commitProblem().problem, problem);
    // Even complete content given up front does not let commit replace a file that cannot be read.
    ProfileFile given(path, "[s]\r\nk=w\r\n");
    QVERIFY(!given.commit());
    QCOMPARE(given.commitProblem().problem, problem);
    const QFileInfo after(path);
    // A folder must stay a folder and a file a file of the same size, so the FIFO and the sparse
    // file are checked without reading them.
    QCOMPARE(after.isDir(), before.isDir());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    if (!bytesBefore.isEmpty())
        QCOMPARE(readFile(path), bytesBefore);
}

// Each row holds a section, key or value that would change the lines of the file if written as
// given.
void TestProfileFile::refusedWrites_data()
{
    QTest::addColumn<QByteArray>("section");
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("value");

    QTest::newRow("a value holding LF") << QByteArray("s") << QByteArray("k") << QByteArray("a\nb");
    QTest::newRow("a value holding CR") << QByteArray("s") << QByteArray("k") << QByteArray("a\rb");
    // A line break would let the key add a "[t]" header of its own.
    QTest::newRow("a key holding a line break")
        << QByteArray("s") << QByteArray("k\n[t]") << QByteArray("v");
    QTest::newRow("a section holding a line break")
        << QByteArray("s\r\nt") << QByteArray("k") << QByteArray("v");
    QTest::newRow("a key holding '='") << QByteArray("s") << QByteArray("k=x") << QByteArray("v");
    // After trimming, " ;k" would start a comment line, so the key could never be read back.
    QTest::newRow("a key starting with ';'")
        << QByteArray("s") << QByteArray(" ;k") << QByteArray("v");
    QTest::newRow("a key starting with '['")
        << QByteArray("s") << QByteArray("[k") << QByteArray("v");
    QTest::newRow("a section holding ']'")
        << QByteArray("s]x") << QByteArray("k") << QByteArray("v");
}

// A refused write must fail, explain itself and gather nothing, so the later commit rewrites the
// same bytes.
void TestProfileFile::refusedWrites()
{
    QFETCH(QByteArray, section);
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, value);

    const QByteArray file = "[s]\nk=1\n";
    QVERIFY(writeFile(filePath(), file));
    ProfileFile profile(filePath());
    QVERIFY(!profile.setValue(section, key, value));
    QVERIFY(!profile.errorString().isEmpty());
    // writeProfileString refuses the same names and values as setValue.
    QVERIFY(!profile.writeProfileString(section, key, value));
    // With nothing valid gathered commit still succeeds and writes the file unchanged.
    QVERIFY(profile.commit());
    QCOMPARE(readFile(filePath()), file);
    QCOMPARE(profile.readProfileString("s", "k"), QByteArray("1"));
}

void TestProfileFile::failedCommit_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("a path beneath a regular file") << QStringLiteral("plain.txt/params.ini");
    QTest::newRow("a folder that does not exist") << QStringLiteral("missing/params.ini");
}

// Both paths name a parent that cannot hold a new file, so commit must fail and create nothing.
void TestProfileFile::failedCommit()
{
    QFETCH(QString, path);

    // Made first so that the row with "plain.txt/" puts params.ini under a regular file; the
    // "missing" folder is never made.
    QVERIFY(writeFile(m_dir->filePath(QStringLiteral("plain.txt")), "text"));
    ProfileFile profile(m_dir->filePath(path));
    QVERIFY(profile.setValue("s", "k", "v"));
    QVERIFY(!profile.commit());
    QVERIFY(!profile.errorString().isEmpty());
    // No file appears at the path after the failed commit.
    QVERIFY(!QFileInfo::exists(profile.path()));
    // The regular file that stood in the path's place keeps its content.
    QCOMPARE(readFile(m_dir->filePath(QStringLiteral("plain.txt"))), QByteArray("text"));
    // The write stays gathered, so that the commit can be tried again.
    QCOMPARE(profile.readProfileString("s", "k"), QByteArray("v"));
}

void TestProfileFile::failedCommitLeavesTheFileAsItWas()
{
    // QSaveFile names its new content "<name>.XXXXXX" beside the file before that takes the
    // file's place (on Linux it links an unnamed file under that name at commit). With a
    // 250-byte name this exceeds the 255 bytes a file name may have, so the save fails
    // while the file itself stays readable; permissions would not stop root.
    const QString path = m_dir->filePath(QString(246, QLatin1Char('p')) + QStringLiteral(".ini"));
    const QByteArray file = "[s]\nk=1\n";
    QVERIFY(writeFile(path, file));

    ProfileFile profile(path);
    QVERIFY(profile.setValue("s", "k", "2"));
    QVERIFY(profile.setValue("t", "j", "3"));
    // One write replaces a key and one adds a section, so the failure covers both kinds of change.
    QVERIFY(!profile.commit());
    QVERIFY(!profile.errorString().isEmpty());
    QCOMPARE(readFile(path), file);
    // The original is the only regular file left, so no file holding the new content remains
    // beside it.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files).size(), 1);
}

void TestProfileFile::aFullDiskLeavesTheFileAsItWas()
{
    // 10 KiB, written whole into Qt's 16 KiB write buffer: Qt 5.15's commit() reported
    // success for a failed flush of it and put the first 4 KiB in the file's place.
    QByteArray file;
    // Sections are added until the file reaches at least 10240 bytes, above the 4096-byte limit
    // set below.
    for (int i = 1; file.size() < 10 * 1024; ++i)
        file += "[param" + QByteArray::number(i) + "]\nvalue=" + QByteArray::number(i) + "\n";
    QVERIFY(writeFile(filePath(), file));

    ProfileFile profile(filePath());
    QVERIFY(profile.setValue("param1", "value", "100"));
    // Starts true so that only a commit that really failed lets the check below pass.
    bool committed = true;
    {
        // Scoped to this block so the limit ends before the retry below.
        const FileSizeLimit limit(4096);
        committed = profile.commit();
    }
    QVERIFY(!committed);
    QCOMPARE(profile.commitProblem().problem, FileProblem::WriteFailed);
    // The error text is the system's text for EFBIG, the errno a write past the file size limit
    // gets.
    QCOMPARE(profile.errorString(), qt_error_string(EFBIG));
    QCOMPARE(readFile(filePath()), file);
    // params.ini is the only regular file in the folder afterward, so no partial temporary file is
    // left.
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{QStringLiteral("params.ini")});
    // The write stays gathered, so that the commit can be tried again.
    QVERIFY2(profile.commit(), qPrintable(profile.errorString()));
    // A fresh object proves the retried commit reached the disk.
    QCOMPARE(ProfileFile(filePath()).readProfileString("param1", "value"), QByteArray("100"));
}

void TestProfileFile::readProfileNumber_data()
{
    // Each row is one key line under [s] and the number readProfileNumber must return; 0 stands
    // for both "no number" and "no key".
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<quint32>("number");

    // 0x1F is 16 + 15 = 31.
    QTest::newRow("0x1F is hexadecimal") << QByteArray("k=0x1F") << 31u;
    QTest::newRow("0X1f with blanks around is hexadecimal") << QByteArray("k= \t0X1f  ") << 31u;
    // The quotes are removed first, and the blanks inside them are accepted around the number.
    QTest::newRow("blanks kept inside quotes are allowed") << QByteArray("k=\" 0X1f \"") << 31u;
    QTest::newRow("16 is decimal") << QByteArray("k=16") << 16u;
    QTest::newRow("1F without 0x is no number") << QByteArray("k=1F") << 0u;
    QTest::newRow("a minus sign is no number") << QByteArray("k=-5") << 0u;
    // 4294967295 is 2^32 - 1, the largest value a quint32 holds; one more gives 0 in the row after
    // next.
    QTest::newRow("the largest decimal") << QByteArray("k=4294967295") << 4294967295u;
    QTest::newRow("the largest hexadecimal") << QByteArray("k=0xffffffff") << 4294967295u;
    QTest::newRow("a decimal beyond 32 bits is no number") << QByteArray("k=4294967296") << 0u;
    QTest::newRow("letters after the digits make no number") << QByteArray("k=12abc") << 0u;
    QTest::newRow("a missing key reads as 0") << QByteArray("j=5") << 0u;
}

void TestProfileFile::readProfileNumber()
{
    QFETCH(QByteArray, line);
    QFETCH(quint32, number);

    QVERIFY(writeFile(filePath(), "[s]\n" + line + "\n"));
    const ProfileFile profile(filePath());
    // The section is asked as "S" and the names are passed as QString, so the lookup is
    // case-insensitive here too.
    QCOMPARE(::readProfileNumber(profile, QStringLiteral("S"), QStringLiteral("k")), number);
}

void TestProfileFile::writeProfileInt_data()
{
    // Each row gives a signed 32-bit number and the exact text it must be written as.
    QTest::addColumn<qint32>("value");
    QTest::addColumn<QByteArray>("text");

    QTest::newRow("a negative number has a minus sign") << -3 << QByteArray("-3");
    QTest::newRow("zero") << 0 << QByteArray("0");
    // -2147483648 has no positive counterpart in 32 bits, so its text is checked on its own.
    QTest::newRow("the smallest number")
        << std::numeric_limits<qint32>::min() << QByteArray("-2147483648");
}

// No commit is called: the file is read straight after writeProfileInt, so that call must reach
// the disk itself.
void TestProfileFile::writeProfileInt()
{
    QFETCH(qint32, value);
    QFETCH(QByteArray, text);

    ProfileFile profile(filePath());
    QVERIFY(profile.writeProfileInt("s", "k", value));
    // The file did not exist, so the new lines use CRLF.
    QCOMPARE(readFile(filePath()), "[s]\r\nk=" + text + "\r\n");
}

// Builds main() with a core application, since the tests need no GUI.
QTEST_GUILESS_MAIN(TestProfileFile)
#include "tst_profilefile.moc"
