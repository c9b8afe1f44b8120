// Reading a parameter's value from the image's bytes instead of from the parameter file.
#include "project/imagevalue.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"

#include "pairfixture.h"
#include "params/valuetext.h"

#include <QTest>

namespace {

constexpr quint32 base = 0x08000000;

} // namespace

class ImageValueTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

private slots:
    void bytesReadAsTheSaveWritesThem_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<int>("size");
        QTest::addColumn<qint64>("offset");
        QTest::addColumn<bool>("hasOptions");
        QTest::addColumn<QByteArray>("imageHex");
        QTest::addColumn<int>("problem");
        QTest::addColumn<quint32>("bits");
        const int none = int(ImageValueProblem::None);
        QTest::newRow("a uint8_t reads its byte")
            << "uint8_t" << 1 << qint64(1) << false << QByteArray("002a") << none << 42u;
        QTest::newRow("a uint16_t reads little-endian")
            << "uint16_t" << 2 << qint64(0) << false << QByteArray("b80b") << none << 3000u;
        QTest::newRow("a uint32_t reads four bytes")
            << "uint32_t" << 4 << qint64(0) << false << QByteArray("78563412") << none
            << 0x12345678u;
        QTest::newRow("a float reads its bits")
            << "float" << 4 << qint64(0) << false << QByteArray("00004841") << none
            << floatBits(12.5f);
        QTest::newRow("a uint16_t of size 1 reads one byte")
            << "uint16_t" << 1 << qint64(0) << false << QByteArray("ffff") << none << 0xFFu;
        QTest::newRow("a uint8_t of size 2 holding a byte's value")
            << "uint8_t" << 2 << qint64(0) << false << QByteArray("0500") << none << 5u;
        QTest::newRow("options of an unknown type read as bytes")
            << "enum" << 1 << qint64(0) << true << QByteArray("02") << none << 2u;
        QTest::newRow("the image's last bytes")
            << "uint16_t" << 2 << qint64(2) << false << QByteArray("0000b80b") << none << 3000u;

        QTest::newRow("a uint8_t of size 2 holding more than a byte")
            << "uint8_t" << 2 << qint64(0) << false << QByteArray("0501")
            << int(ImageValueProblem::WiderThanType) << 0u;
        QTest::newRow("a byte past the image's end")
            << "uint16_t" << 2 << qint64(3) << false << QByteArray("00000000")
            << int(ImageValueProblem::OutsideImage) << 0u;
        QTest::newRow("an address below the image's base")
            << "uint8_t" << 1 << qint64(-1) << false << QByteArray("00000000")
            << int(ImageValueProblem::OutsideImage) << 0u;
        QTest::newRow("a size of 3")
            << "uint32_t" << 3 << qint64(0) << false << QByteArray("00000000")
            << int(ImageValueProblem::UnreadableSize) << 0u;
        QTest::newRow("no size") << "uint8_t" << 0 << qint64(0) << false << QByteArray("00")
                                 << int(ImageValueProblem::UnreadableSize) << 0u;
        QTest::newRow("a type the editor cannot show")
            << "int16_t" << 2 << qint64(0) << false << QByteArray("0000")
            << int(ImageValueProblem::NotEditable) << 0u;
    }

    void bytesReadAsTheSaveWritesThem()
    {
        QFETCH(QString, type);
        QFETCH(int, size);
        QFETCH(qint64, offset);
        QFETCH(bool, hasOptions);
        QFETCH(QByteArray, imageHex);
        QFETCH(int, problem);
        QFETCH(quint32, bits);
        ParamInfo param;
        param.type = type;
        param.size = size;
        param.address = quint32(base + offset);
        if (hasOptions)
            param.options = {ParamOption{0, QStringLiteral("a")},
                             ParamOption{2, QStringLiteral("b")}};
        const ImageValue value = imageValue(param, QByteArray::fromHex(imageHex), base);
        QCOMPARE(int(value.problem), problem);
        QCOMPARE(value.ok(), problem == int(ImageValueProblem::None));
        QCOMPARE(value.bits, bits);
    }

    // Taking every value from the image and saving again changes no byte of it, however
    // far the parameter file's values are from the image's.
    void takingTheImageValuesLeavesTheImageAsItIs()
    {
        const QByteArray image = QByteArray::fromHex("02ff5a0b0f0000000000c8423c");
        const PairLoad load =
            m_files.load("[common]\nparams_count=5\ntabs=A\ntab1param=1,2,3,4,5\n"
                         "[param1]\nvar=a 0\ntype=uint8_t\nsizeof=1\nvalue=1\noptions=0|x,1|y\n"
                         "[param2]\nvar=b 2\ntype=uint16_t\nsizeof=2\nvalue=3000\n"
                         "[param3]\nvar=c 4\ntype=uint32_t\nsizeof=4\nvalue=0x10\nhexdisplay=1\n"
                         "[param4]\nvar=d 8\ntype=float\nsizeof=4\nvalue=12.5\n"
                         "[param5]\nvar=e c\ntype=uint16_t\nsizeof=1\nvalue=3000\n",
                         image);
        QVERIFY(load.ok());
        ProjectModel model(load.project);
        for (int i = 0; i < model.paramCount(); ++i) {
            const ImageValue value =
                imageValue(model.params().at(i), load.project.image, load.project.imageBase);
            QVERIFY(value.ok());
            model.setValue(i, value.bits);
        }
        QCOMPARE(model.changedCount(), 5);
        QCOMPARE(model.text(3), QStringLiteral("100.0"));
        QCOMPARE(patchedImage(model).value(), image);
    }
};

QTEST_GUILESS_MAIN(ImageValueTest)
#include "tst_imagevalue.moc"
