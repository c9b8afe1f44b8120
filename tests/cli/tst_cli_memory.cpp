// Memory in proportion to what a parameter file describes: a 64 MiB file within the caps
// loads and checks under a 1 GB address-space limit, and one of millions of sections is
// refused with the reason instead of exhausting memory.
#include "clifixture.h"
#include "clirun.h"

#include <QFile>
#include <QProcess>
#include <QTest>

namespace {

// The address-space limit the commands run under, in KiB (ulimit -v).
const int limitKiB = 1024 * 1024;

// Runs torvane-cli with the arguments under the limit.
CliResult runLimited(const QStringList &arguments, const QString &folder)
{
    QStringList quoted;
    for (const QString &argument : arguments)
        quoted << QLatin1Char('\'') + argument + QLatin1Char('\'');
    QProcess process;
    process.setWorkingDirectory(folder);
    process.start(QStringLiteral("sh"),
                  {QStringLiteral("-c"), QStringLiteral("ulimit -v %1 && exec '%2' %3")
                                             .arg(limitKiB)
                                             .arg(cliProgram(), quoted.join(QLatin1Char(' ')))});
    CliResult result;
    result.finished =
        process.waitForFinished(300000) && process.exitStatus() == QProcess::NormalExit;
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

// 65,536 parameters of about 1 KiB each (a long description): 64 MiB.
QByteArray largestFile()
{
    QByteArray text = "[common]\nparams_count=65536\nbase_addr=0x08000000\n";
    const QByteArray desc(941, 'd');
    for (int i = 1; i <= 65536; ++i) {
        text += "[param" + QByteArray::number(i) + "]\nvar=v" + QByteArray::number(i) + " 0x" +
                QByteArray::number(0x08000000 + 4 * (i - 1), 16) + "\nname=p" +
                QByteArray::number(i) + "\ntype=uint32_t\nsizeof=4\nvalue=1\ndesc=" + desc + "\n";
    }
    return text;
}

} // namespace

class CliMemoryTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

private slots:
    void initTestCase()
    {
#ifdef __SANITIZE_ADDRESS__
        QSKIP("AddressSanitizer reserves terabytes of address space: no address-space limit "
              "can be set beneath it");
#endif
        m_files.write("big.bin", QByteArray(4 * 65536, '\0'));
    }

    void aFileAtTheCapsLoadsWithinTheLimit_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("check") << "check";
        QTest::newRow("show") << "show";
    }

    void aFileAtTheCapsLoadsWithinTheLimit()
    {
        QFETCH(QString, command);
        const QString config = m_files.write("big.ini", largestFile());
        QVERIFY(QFileInfo(config).size() >= 64 * 1024 * 1024 - 64 * 1024);
        const CliResult result = runLimited({command, "big.bin", "big.ini"}, m_files.folder());
        // check: the parameters are on no tab, which it says (status 1); show lists them.
        COMPARE_STATUS(result, command == QLatin1String("check") ? 1 : 0);
        QVERIFY(result.outText().contains("p65536"));
    }

    void moreThanTheCapsIsRefusedWithTheReason_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QString>("reason");
        QByteArray sections = "[common]\nparams_count=3\n";
        for (int i = 0; i < 4500000; ++i)
            sections += "[s" + QByteArray::number(i) + "]\n";
        QTest::newRow("millions of sections")
            << sections
            << "params_count=3 with 4500001 sections: more than the 65536 Torvane reads";
        QByteArray declared = "[common]\nparams_count=4294967295\n";
        QTest::newRow("a count of 2^32 - 1")
            << declared
            << "params_count=4294967295 with 1 sections: more than the 65536 Torvane reads";
    }

    void moreThanTheCapsIsRefusedWithTheReason()
    {
        QFETCH(QByteArray, file);
        QFETCH(QString, reason);
        m_files.write("huge.ini", file);
        const CliResult result = runLimited({"show", "big.bin", "huge.ini"}, m_files.folder());
        COMPARE_STATUS(result, 3);
        QCOMPARE(result.errText(), "torvane-cli show: huge.ini: " + reason + '\n');
    }
};

QTEST_GUILESS_MAIN(CliMemoryTest)
#include "tst_cli_memory.moc"
