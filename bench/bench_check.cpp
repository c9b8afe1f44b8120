// The check of a 2,000-parameter pair next to its load: 50 tabs of 40 parameters, the
// most one parameter file describes, since a tab list and the tabs line are cut at 260
// bytes. The check runs on the pair as made, which it finds clean, and on the same
// parameter file with an erased image (every byte 0xFF), where every value differs.
#include "project/paircheck.h"

#include "params/valuetext.h"

#include "benchfiles.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int tabCount = 50;
constexpr int paramsPerTab = 40;
constexpr int paramCount = tabCount * paramsPerTab;
constexpr quint32 baseAddr = 0x08000000;
constexpr int imageSize = 0x4000;

// Parameter i (0-based) in a 4-byte slot of its own, the four types in turn: uint8_t
// options, a ranged uint16_t, a uint32_t shown in hex and a ranged float. Its value goes
// into the image as well, so the pair belongs together.
QByteArray paramSection(int i, QByteArray *image)
{
    static const char *const types[] = {"uint8_t", "uint16_t", "uint32_t", "float"};
    static const int sizes[] = {1, 2, 4, 4};
    const int kind = i % 4;
    const quint32 offset = 4 * quint32(i);
    quint32 bits = 0;
    QByteArray extra;
    switch (kind) {
    case 0:
        bits = quint32(i % 3);
        extra = "options=0|停止,1|正转,2|反转\n";
        break;
    case 1:
        bits = quint32(100 + i);
        extra = "range=100~6000\n";
        break;
    case 2:
        bits = 0x10000u * quint32(i);
        extra = "hexdisplay=1\n";
        break;
    default:
        bits = floatBits(0.5f * float(i));
        extra = "range=0~2000\n";
    }
    for (int k = 0; k < sizes[kind]; ++k)
        (*image)[int(offset) + k] = char(bits >> (8 * k));
    ParamInfo param;
    param.type = QString::fromLatin1(types[kind]);
    param.hexDisplay = kind == 2;
    const QByteArray number = QByteArray::number(i + 1);
    return "[param" + number + "]\nvar=g_param" + number + " 0x" +
           QByteArray::number(baseAddr + offset, 16) + "\nname=参数" + number +
           "\ntype=" + types[kind] + "\nsizeof=" + QByteArray::number(sizes[kind]) +
           "\nvalue=" + formatValue(param, bits).toUtf8() + "\n" + extra;
}

// Writes the pair into folder: pair.ini with pair.bin, and erased.bin.
void writePair(const QString &folder)
{
    QByteArray config = "[common]\nparams_count=" + QByteArray::number(paramCount) +
                        "\nbase_addr=0x08000000\nchip_series=MC-DEMO\ntabs=";
    for (int tab = 0; tab < tabCount; ++tab)
        config += (tab ? "|P" : "P") + QByteArray::number(tab + 1);
    config += '\n';
    for (int tab = 0; tab < tabCount; ++tab) {
        config += "tab" + QByteArray::number(tab + 1) + "param=";
        for (int k = 0; k < paramsPerTab; ++k)
            config += (k ? "," : "") + QByteArray::number(tab * paramsPerTab + k + 1);
        config += '\n';
    }
    QByteArray image(imageSize, '\xFF');
    for (int i = 0; i < paramCount; ++i)
        config += paramSection(i, &image);
    writeFile(folder + QStringLiteral("/pair.ini"), config);
    writeFile(folder + QStringLiteral("/pair.bin"), image);
    writeFile(folder + QStringLiteral("/erased.bin"), QByteArray(imageSize, '\xFF'));
}

} // namespace

class CheckBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        writePair(m_dir.path());
    }

    void loadPair()
    {
        int loaded = 0;
        QBENCHMARK
        {
            loaded = ::loadPair(path(QStringLiteral("pair.ini")), path(QStringLiteral("pair.bin")))
                         .project.table.params.size();
        }
        QCOMPARE(loaded, paramCount);
    }

    // Rows are tagged with the image's name alone, which scripts/bench reads back.
    void checkPair_data()
    {
        QTest::addColumn<QString>("image");
        QTest::addColumn<int>("findings");
        QTest::newRow("clean") << QStringLiteral("pair.bin") << 0;
        QTest::newRow("erased") << QStringLiteral("erased.bin") << paramCount;
    }

    void checkPair()
    {
        QFETCH(QString, image);
        QFETCH(int, findings);
        const PairLoad load = ::loadPair(path(QStringLiteral("pair.ini")), path(image));
        QVERIFY(load.ok());
        int found = -1;
        QBENCHMARK
        {
            found = ::checkPair(load.project).size();
        }
        QCOMPARE(found, findings);
    }

private:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
};

QTEST_GUILESS_MAIN(CheckBench)
#include "bench_check.moc"
