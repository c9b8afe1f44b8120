// Loading and checking the largest parameter file Torvane reads: 65,536 parameters of about
// 1 KiB each, 64 MiB, with an image that holds them all; next to the floor of reading the
// same file whole.
#include "project/paircheck.h"
#include "project/project.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int paramCount = 65536;

QByteArray largestFile()
{
    QByteArray text = "[common]\nparams_count=65536\nbase_addr=0x08000000\n";
    // With a 941-byte description, parameter 1's section is 1,012 bytes, and each extra digit in
    // the number adds three bytes, up to 1,024 for parameter 65,536. The addresses stay at seven
    // hex digits, up to 0x803fffc.
    const QByteArray desc(941, 'd');
    for (int i = 1; i <= paramCount; ++i) {
        text += "[param" + QByteArray::number(i) + "]\nvar=v" + QByteArray::number(i) + " 0x" +
                QByteArray::number(0x08000000 + 4 * (i - 1), 16) + "\nname=p" +
                QByteArray::number(i) + "\ntype=uint32_t\nsizeof=4\nvalue=1\ndesc=" + desc + "\n";
    }
    return text;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class LargeFileBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        QVERIFY(writeFile(config(), largestFile()));
        // Four bytes per parameter, every byte 0x01, so each uint32_t reads 0x01010101 in either
        // byte order and never matches the file's value=1.
        QVERIFY(writeFile(program(), QByteArray(4 * paramCount, '\1')));
    }

    void loadAndCheck()
    {
        int findings = 0;
        QBENCHMARK
        {
            const PairLoad load = loadPair(config(), program());
            QVERIFY(load.ok());
            findings = checkPair(load.project).size();
        }
        QVERIFY(findings > 0);
    }

    void readAll()
    {
        qint64 size = 0;
        QBENCHMARK
        {
            QFile file(config());
            QVERIFY(file.open(QIODevice::ReadOnly));
            size = file.readAll().size();
        }
        // The sections fall about 33,000 bytes short of 64 MiB in all, so the bound allows 64 KiB
        // of slack.
        QVERIFY(size >= 64 * 1024 * 1024 - 64 * 1024);
    }

private:
    QString config() const { return m_dir.filePath(QStringLiteral("big.ini")); }
    QString program() const { return m_dir.filePath(QStringLiteral("big.bin")); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(LargeFileBench)
#include "bench_largefile.moc"
