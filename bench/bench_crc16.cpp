// CRC-16 over a 16 MiB image of pseudo-random bytes: the throughput of the checksum.
#include "image/crc16.h"

#include <QRandomGenerator>
#include <QtTest>

class Crc16Bench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        m_image.resize(16 * 1024 * 1024);
        QRandomGenerator random(20240611);
        // A fixed seed gives the same bytes on every run, and 16 MiB is 4,194,304 quint32 words,
        // so fillRange covers the whole array.
        random.fillRange(reinterpret_cast<quint32 *>(m_image.data()), m_image.size() / 4);
    }

    void crc16()
    {
        // Computed once outside the timed loop, so the comparison checks that repeated runs over
        // the same bytes agree.
        const quint16 expected = ::crc16(m_image);
        quint16 checksum = 0;
        QBENCHMARK
        {
            checksum = ::crc16(m_image);
        }
        QCOMPARE(checksum, expected);
    }

private:
    QByteArray m_image;
};

QTEST_GUILESS_MAIN(Crc16Bench)
#include "bench_crc16.moc"
