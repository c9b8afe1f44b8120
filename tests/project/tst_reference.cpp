// Pinning another parameter file, or another image read through the project's definition,
// as the reference the values are held against; and refusing one that does not fit.
#include "project/projectmodel.h"
#include "project/reference.h"

#include "pairfixture.h"

#include <QTest>

namespace {

// Four parameters: an option list, a number, a float and a type the editor cannot show.
const QByteArray config =
    "[common]\nparams_count=4\nbase_addr=0x08000000\ntabs=A\ntab1param=1,2,3,4\n"
    "[param1]\nvar=g_runMode 0x08000000\nname=运行模式\ntype=uint8_t\nsizeof=1\nvalue=1\n"
    "options=0|停止,1|正转,2|反转\n"
    "[param2]\nvar=g_speedLimit 0x08000002\nname=最高转速\ntype=uint16_t\nsizeof=2\nvalue=3000\n"
    "[param3]\nvar=g_overCurrent 0x08000004\nname=过流阈值\ntype=float\nsizeof=4\nvalue=12.5\n"
    "[param4]\nvar=g_offset 0x08000008\nname=偏移\ntype=int16_t\nsizeof=2\nvalue=-3\n";
// 1, 3000, 12.5 and two bytes of the int16_t.
const QByteArray image = QByteArray::fromHex("01ffb80b00004841fdff");

// Each parameter's reference value as "bits" in hex, or "-" and why there is none.
QStringList valuesOf(const Reference &reference)
{
    // QString::number with base 16 prints lower case without leading zeros, so 3000 gives 'bb8'
    // and the bits of 12.5 give '41480000'.
    QStringList values;
    for (const ReferenceValue &value : reference.values)
        values << (value.present ? QString::number(value.bits, 16)
                                 : QStringLiteral("- ") + value.missing);
    return values;
}

} // namespace

// A single model, loaded once in initTestCase, serves every test; init puts each parameter back
// before each test so edits made in one test do not reach the next.
class ReferenceTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;
    std::unique_ptr<ProjectModel> m_model;

private slots:
    void initTestCase()
    {
        const PairLoad load = m_files.load(config, image);
        QVERIFY(load.ok());
        m_model = std::make_unique<ProjectModel>(load.project);
    }

    void init()
    {
        // Restores every row to its state at load, undoing setText calls such as those in
        // fromAnotherParameterFile.
        for (int i = 0; i < m_model->paramCount(); ++i)
            m_model->restore(i, m_model->loadedState(i));
    }

    void fromAnotherParameterFile()
    {
        QByteArray other = config;
        other.replace("value=3000", "value=4000");
        // The match includes the following options line because replace changes every occurrence,
        // and a plain 'value=1' would also hit 'value=12.5'.
        other.replace("value=1\noptions", "value=2\noptions");
        const ReferenceLoad load =
            referenceFromParameterFile(*m_model, QStringLiteral("other.ini"), other);
        QVERIFY(load.ok());
        QCOMPARE(load.reference.path, QStringLiteral("other.ini"));
        // The int16_t parameter gets no reference value even though the file holds one, because
        // its type is not compared.
        QCOMPARE(valuesOf(load.reference),
                 (QStringList{"2", "fa0", "41480000", "- 类型不支持, 未比较"}));
        // The model still holds the loaded 1 and 3000, so the first two differ from 2 and 4000
        // while 12.5 does not.
        QVERIFY(load.reference.differs(*m_model, 0));
        QVERIFY(load.reference.differs(*m_model, 1));
        QVERIFY(!load.reference.differs(*m_model, 2));
        QVERIFY(!load.reference.differs(*m_model, 3)); // no value differs from nothing
        // The reference stays as read; the values are held against it as they change.
        m_model->setText(1, QStringLiteral("4000"));
        QVERIFY(!load.reference.differs(*m_model, 1));
        // Text that is no float counts as differing rather than matching.
        m_model->setText(2, QStringLiteral("abc"));
        QVERIFY(load.reference.differs(*m_model, 2)); // a text that is no value
    }

    void fromAnotherImage()
    {
        QByteArray other = image;
        other[2] = char(0xa0); // 3000 -> 2976
        // Base 0x08000000 puts offset 0 at the first variable, so byte 2 is the low byte of
        // g_speedLimit.
        const ReferenceLoad load =
            referenceFromImage(*m_model, QStringLiteral("other.bin"), other, 0x08000000);
        QVERIFY(load.ok());
        QCOMPARE(valuesOf(load.reference),
                 (QStringList{"1", "ba0", "41480000", "- 类型不支持, 未比较"}));
        QVERIFY(load.reference.differs(*m_model, 1));
        QVERIFY(!load.reference.differs(*m_model, 0));
    }

    void anImageTooShortForSomeValuesGivesNoneForThem()
    {
        // Four bytes hold the uint8_t at offset 0 and the uint16_t at 2 and 3; the float at 4 to 7
        // lies past the end, yet the load still succeeds.
        const ReferenceLoad load =
            referenceFromImage(*m_model, QStringLiteral("short.bin"), image.left(4), 0x08000000);
        QVERIFY(load.ok());
        QCOMPARE(valuesOf(load.reference),
                 (QStringList{"1", "bb8", "- 超出另一程序文件的范围", "- 类型不支持, 未比较"}));
    }

    void aFileThatDoesNotFitIsRefused_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<int>("refusal");
        QTest::addColumn<QString>("text");
        QByteArray fewer = config;
        fewer.replace("params_count=4", "params_count=3");
        // The parameter count is compared between project and file; each row's text is the refusal
        // as the user sees it.
        QTest::newRow("a file of fewer parameters")
            << fewer << int(ReferenceRefusal::OtherCount)
            << QStringLiteral("参数个数不同: 本项目 4 个, 参考文件 3 个");
        QByteArray moved = config;
        moved.replace("g_speedLimit 0x08000002", "g_speedLimit 0x08000010");
        // A variable is compared as name and address together, shown as name@address, so a change
        // in either one refuses the file.
        QTest::newRow("a variable at another address")
            << moved << int(ReferenceRefusal::OtherVariable)
            << QStringLiteral("参数 2 (最高转速) 的变量不同: 本项目 g_speedLimit@0x08000002, "
                              "参考文件 g_speedLimit@0x08000010");
        QByteArray renamed = config;
        renamed.replace("g_overCurrent", "g_overVoltage");
        QTest::newRow("another variable at that address")
            << renamed << int(ReferenceRefusal::OtherVariable)
            << QStringLiteral("参数 3 (过流阈值) 的变量不同: 本项目 g_overCurrent@0x08000004, "
                              "参考文件 g_overVoltage@0x08000004");
        QByteArray incomplete = config;
        incomplete.replace("params_count=4", "params_count=9");
        // params_count=9 with only four [param] sections is refused as an invalid count, not as a
        // mismatch with the project's four.
        QTest::newRow("a file that names more parameters than it holds")
            << incomplete << int(ReferenceRefusal::CountInvalid)
            << QStringLiteral("param_count配置错误，ini文件不完整");
    }

    void aFileThatDoesNotFitIsRefused()
    {
        QFETCH(QByteArray, other);
        QFETCH(int, refusal);
        QFETCH(QString, text);
        const ReferenceLoad load =
            referenceFromParameterFile(*m_model, QStringLiteral("other.ini"), other);
        QCOMPARE(int(load.refusal), refusal);
        QCOMPARE(load.text, text);
        // A refusal leaves no reference set.
        QVERIFY(!load.reference.isSet());
    }

    void anImageHoldingNoValueIsRefused()
    {
        // With the image starting at 0x09000000 every variable's address falls before it, so no
        // value can be read and the image is refused as a whole.
        const ReferenceLoad load =
            referenceFromImage(*m_model, QStringLiteral("elsewhere.bin"), image, 0x09000000);
        QCOMPARE(load.refusal, ReferenceRefusal::NothingInImage);
        QCOMPARE(load.text, QStringLiteral("程序文件中读不到本项目的任何参数值"));
    }
};

QTEST_GUILESS_MAIN(ReferenceTest)
#include "tst_reference.moc"
