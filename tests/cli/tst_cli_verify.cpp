// torvane-cli verify: the checksum in a saved image's name against its CRC-16.
#include "clifixture.h"
#include "clirun.h"

#include "image/crc16.h"

#include <QJsonArray>
#include <QTest>

class CliVerifyTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

    // The expected checksum is computed in the test with crc16 and formatCrc16, over the same
    // template bytes that every row writes under its own name.
    static QString checksum() { return formatCrc16(crc16(CliFixture::templateImage())); }

private slots:
    // Status 0 means the checksum in the name matches the bytes, and 1 means it does not. The
    // capitals row gives 1 because the names are compared as exact text.
    void theNameAgainstTheBytes_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("text");
        const QString right = checksum();
        QTest::newRow("the image's own checksum") << "motor_2024-03-05_cksum-" + right + ".bin" << 0
                                                  << "CRC-16 " + right + " matches the name";
        QTest::newRow("another checksum") << "motor_2024-03-05_cksum-0000.bin" << 1
                                          << "CRC-16 " + right + ", but the name says 0000";
        // The window refuses such a name too: its checksum is written in lower case.
        QTest::newRow("the right checksum in capitals")
            << "motor_2024-03-05_cksum-" + right.toUpper() + ".bin" << 1
            << "CRC-16 " + right + ", but the name says " + right.toUpper();
        // Only the part after the last "_cksum-" counts, so the checksum kept from an older stem
        // is ignored.
        QTest::newRow("a stem that held a checksum before")
            << "motor_2023-01-01_cksum-0000_2024-03-05_cksum-" + right + ".bin" << 0
            << "CRC-16 " + right + " matches the name";
    }

    // Each row is run twice. The first run is plain, with the relative name and the fixture folder
    // as working folder. The second uses --json and the absolute path returned by m_files.write.
    void theNameAgainstTheBytes()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, text);
        const QString path = m_files.write(name, CliFixture::templateImage());
        const CliResult result = runTool({"verify", name}, m_files.folder());
        COMPARE_STATUS(result, status);
        QCOMPARE(result.outText(), name + ": " + text + '\n');
        QVERIFY(result.err.isEmpty());

        const CliResult json = runTool({"verify", "--json", path});
        COMPARE_STATUS(json, status);
        // The whole JSON object is compared, so any extra or missing key fails the test.
        QCOMPARE(json.json(), QJsonObject({{"command", "verify"},
                                           {"status", status},
                                           {"messages", QJsonArray()},
                                           {"file", path},
                                           {"nameChecksum", name.section("_cksum-", -1).chopped(4)},
                                           {"crc16", checksum()},
                                           {"matches", status == 0}}));
    }

    // A name outside the <stem>_<yyyy-MM-dd>_cksum-<crc>.bin pattern gives status 2, and a file
    // that cannot be read gives status 3.
    void whatCannotBeVerified_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("message");
        QTest::newRow("a name without a checksum")
            << "motor.bin" << 2
            << "motor.bin carries no checksum in its name (<stem>_<yyyy-MM-dd>_cksum-<crc>.bin)";
        // This name does have a checksum, but without the date before it the pattern is not
        // matched, so the row still gets status 2.
        QTest::newRow("a checksum without a date")
            << "motor_cksum-" + checksum() + ".bin" << 2
            << "motor_cksum-" + checksum() +
                   ".bin carries no checksum in its name (<stem>_<yyyy-MM-dd>_cksum-<crc>.bin)";
        QTest::newRow("a file that is not there")
            << "motor_2024-03-05_cksum-1234.bin" << 3
            << "cannot read motor_2024-03-05_cksum-1234.bin: No such file";
        // motor.hex is never written, yet the row expects 2 and not 3. So the name is checked
        // before the file is read.
        QTest::newRow("a name without a checksum, before the file is read")
            << "motor.hex" << 2
            << "motor.hex carries no checksum in its name (<stem>_<yyyy-MM-dd>_cksum-<crc>.bin)";
    }

    void whatCannotBeVerified()
    {
        QFETCH(QString, name);
        QFETCH(int, status);
        QFETCH(QString, message);
        // A file is written only for the .bin rows with status 2. Their refusal then comes from
        // the name alone, while the missing-file row and motor.hex stay unwritten.
        if (status == 2 && name.endsWith(".bin"))
            m_files.write(name, CliFixture::templateImage());
        const CliResult result = runTool({"verify", name}, m_files.folder());
        COMPARE_STATUS(result, status);
        QCOMPARE(result.errText(), "torvane-cli verify: " + message + '\n');
        QVERIFY(result.out.isEmpty());
    }
};

QTEST_GUILESS_MAIN(CliVerifyTest)
#include "tst_cli_verify.moc"
