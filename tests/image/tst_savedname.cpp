/*
 * QtTest table checks of the naming rules for saved files: proposedProgramName builds
 * stem_date_cksum-crc.bin from the stem programStem takes out of a path, checksumMismatch compares
 * a chosen path's checksum tail with an image's CRC, companionConfigPath swaps a program's suffix
 * for .ini, and proposedConfigName appends a date to a config stem. Each _data slot's rows go one
 * at a time to its slot, which compares one call. Stems reach proposedProgramName only through
 * programStem, so those rows test both together.
 */
#include "image/savedname.h"

#include <QDir>
#include <QtTest>

class TestSavedName : public QObject
{
    Q_OBJECT

private slots:
    void proposedProgramName_data();
    void proposedProgramName();
    void checksumMismatch_data();
    void checksumMismatch();
    void companionConfigPath_data();
    void companionConfigPath();
    void proposedConfigName_data();
    void proposedConfigName();
};

void TestSavedName::proposedProgramName_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<quint16>("crc");
    QTest::addColumn<QString>("expected");

    // Two consecutive days, so rows can show an old date tail being replaced by a new one.
    const QDate march5(2024, 3, 5);
    const QDate march6(2024, 3, 6);
    // The date is written year-month-day with zero padding, and the CRC as four zero-padded
    // lower-case hex digits: 0x00ff becomes "00ff".
    QTest::newRow("a plain name gains date and checksum")
        << QStringLiteral("motor.bin") << march5 << quint16(0x1a2b)
        << QStringLiteral("motor_2024-03-05_cksum-1a2b.bin");
    // programStem strips an existing date-and-checksum tail, so saving again never stacks tails.
    QTest::newRow("a saved name has its tail replaced, not extended")
        << QStringLiteral("motor_2024-03-05_cksum-1a2b.bin") << march6 << quint16(0x00ff)
        << QStringLiteral("motor_2024-03-06_cksum-00ff.bin");
    QTest::newRow("an upper-case checksum tail is replaced too")
        << QStringLiteral("motor_2024-03-05_cksum-1A2B.bin") << march6 << quint16(0x00ff)
        << QStringLiteral("motor_2024-03-06_cksum-00ff.bin");
    // With nothing left of the stem, the separating underscore still leads the new name.
    QTest::newRow("a name that is only a tail leaves an empty stem")
        << QStringLiteral("2024-03-05_cksum-1a2b.bin") << march6 << quint16(0x00ff)
        << QStringLiteral("_2024-03-06_cksum-00ff.bin");
    // The tail is matched from its date, not from an underscore, so "motor" survives and gains the
    // underscore.
    QTest::newRow("a date glued to the stem is cut off without eating the stem")
        << QStringLiteral("motor2024-03-05_cksum-1a2b.bin") << march6 << quint16(0x00ff)
        << QStringLiteral("motor_2024-03-06_cksum-00ff.bin");
    // A trailing underscore not followed by a tail belongs to the stem, which yields two
    // underscores.
    QTest::newRow("an underscore ending a plain name is kept")
        << QStringLiteral("motor_.bin") << march5 << quint16(0x1a2b)
        << QStringLiteral("motor__2024-03-05_cksum-1a2b.bin");
    QTest::newRow("that name saved again keeps its own underscore")
        << QStringLiteral("motor__2024-03-05_cksum-1a2b.bin") << march6 << quint16(0x1a2b)
        << QStringLiteral("motor__2024-03-06_cksum-1a2b.bin");
    // Everything after the first dot of the file name is dropped, not only the last suffix;
    // companionConfigPath below keeps the inner dots.
    QTest::newRow("the name ends at its first dot")
        << QStringLiteral("fw.rev2.bin") << march5 << quint16(0x1a2b)
        << QStringLiteral("fw_2024-03-05_cksum-1a2b.bin");
    // Only the file name counts; a folder shaped like a tail is ignored.
    QTest::newRow("the folders of the path are no part of the name")
        << QStringLiteral("/x/2024-01-01_cksum-0000/motor.bin") << march5 << quint16(0x1a2b)
        << QStringLiteral("motor_2024-03-05_cksum-1a2b.bin");
}

void TestSavedName::proposedProgramName()
{
    QFETCH(QString, programPath);
    QFETCH(QDate, date);
    QFETCH(quint16, crc);
    QFETCH(QString, expected);

    // Rows give whole paths; programStem reduces them before the name is built.
    QCOMPARE(::proposedProgramName(programStem(programPath), date, crc), expected);
}

void TestSavedName::checksumMismatch_data()
{
    QTest::addColumn<QString>("chosenPath");
    QTest::addColumn<quint16>("crc");
    QTest::addColumn<bool>("expected");

    QTest::newRow("the right checksum is no mismatch")
        << QStringLiteral("/x/motor_2024-03-05_cksum-1a2b.bin") << quint16(0x1a2b) << false;
    QTest::newRow("another checksum is a mismatch")
        << QStringLiteral("/x/motor_2024-03-05_cksum-1a2c.bin") << quint16(0x1a2b) << true;
    // The digits are compared as text against lower-case output, so "1A2B" mismatches although its
    // value is equal.
    QTest::newRow("upper-case digits of the right checksum are a mismatch")
        << QStringLiteral("/x/motor_2024-03-05_cksum-1A2B.bin") << quint16(0x1a2b) << true;
    // Exactly four digits are expected; "ff" is not read as 0x00ff.
    QTest::newRow("the right checksum without its leading zeros is a mismatch")
        << QStringLiteral("/x/motor_2024-03-05_cksum-ff.bin") << quint16(0x00ff) << true;
    // With no tail there is nothing to compare, so false is returned.
    QTest::newRow("a name without a checksum tail never mismatches")
        << QStringLiteral("/x/motor.bin") << quint16(0x1a2b) << false;
    // The tail must sit directly before a final program suffix; ".old" hides it.
    QTest::newRow("a tail that does not end the name is not checked")
        << QStringLiteral("/x/motor_2024-03-05_cksum-1a2c.bin.old") << quint16(0x1a2b) << false;
    // Suffix case is ignored when deciding whether a name is a program file, unlike the case of
    // the checksum digits.
    QTest::newRow("an upper-case suffix is a program file's suffix all the same")
        << QStringLiteral("/x/x_2026-01-05_cksum-dead.HEX") << quint16(0x1a2b) << true;
    QTest::newRow("a mixed-case binary suffix is checked too")
        << QStringLiteral("/x/x_2026-01-05_cksum-dead.Bin") << quint16(0x1a2b) << true;
    QTest::newRow("the right checksum before an upper-case suffix passes")
        << QStringLiteral("/x/x_2026-01-05_cksum-1a2b.S19") << quint16(0x1a2b) << false;
    // Only program-file suffixes are checked; ".txt" gives false even with a wrong checksum.
    QTest::newRow("a suffix of no program file is not checked")
        << QStringLiteral("/x/x_2026-01-05_cksum-dead.txt") << quint16(0x1a2b) << false;
}

void TestSavedName::checksumMismatch()
{
    QFETCH(QString, chosenPath);
    QFETCH(quint16, crc);
    QFETCH(bool, expected);

    QCOMPARE(::checksumMismatch(chosenPath, crc), expected);
}

void TestSavedName::companionConfigPath_data()
{
    QTest::addColumn<QString>("programPath");
    QTest::addColumn<QString>("expected");

    // Only the text after the last dot is replaced, so "a.b" and the tail stay whole.
    QTest::newRow("only the last suffix is replaced")
        << QStringLiteral("/x/a.b_2024-03-05_cksum-1a2b.bin")
        << QStringLiteral("/x/a.b_2024-03-05_cksum-1a2b.ini");
    QTest::newRow("a dotted version stays in the name")
        << QStringLiteral("/x/fw.v2.bin") << QStringLiteral("/x/fw.v2.ini");
    QTest::newRow("a plain name keeps its dashes")
        << QStringLiteral("/x/motor-final.bin") << QStringLiteral("/x/motor-final.ini");
    // The result is always absolute: a relative path is resolved against the current directory.
    QTest::newRow("a relative path lies in the current folder")
        << QStringLiteral("motor.bin") << QDir::currentPath() + QStringLiteral("/motor.ini");
}

void TestSavedName::companionConfigPath()
{
    QFETCH(QString, programPath);
    QFETCH(QString, expected);

    QCOMPARE(::companionConfigPath(programPath), expected);
}

void TestSavedName::proposedConfigName_data()
{
    QTest::addColumn<QString>("configPath");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("expected");

    // Config stems end at the first dot, so ".fan" is dropped.
    QTest::newRow("the name ends at its first dot")
        << QStringLiteral("/x/motor.fan.ini") << QDate(2024, 5, 1)
        << QStringLiteral("motor_2024-05-01.ini");
    // No date is stripped from a config name; each save appends another date.
    QTest::newRow("a dated name gains a second date")
        << QStringLiteral("/x/motor_2024-05-01.ini") << QDate(2024, 5, 2)
        << QStringLiteral("motor_2024-05-01_2024-05-02.ini");
}

void TestSavedName::proposedConfigName()
{
    QFETCH(QString, configPath);
    QFETCH(QDate, date);
    QFETCH(QString, expected);

    QCOMPARE(::proposedConfigName(configPath, date), expected);
}

// No application object is created; the functions tested here need none.
QTEST_APPLESS_MAIN(TestSavedName)
#include "tst_savedname.moc"
