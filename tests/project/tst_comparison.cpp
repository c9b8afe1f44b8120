// Comparing the project's values with another parameter file and with another image.
#include "project/comparison.h"
#include "project/projectmodel.h"

#include "pairfixture.h"

#include <QTest>

namespace {

// Seven parameters: the four types, one the editor cannot show, one of size 3 and a
// uint8_t of size 2.
const QByteArray config =
    "[common]\nparams_count=7\nbase_addr=0x08000000\ntabs=A\ntab1param=1,2,3,4,5,6,7\n"
    "[param1]\nvar=g_runMode 0x08000000\nname=运行模式\ntype=uint8_t\nsizeof=1\nvalue=1\n"
    "options=0|停止,1|正转,2|反转\n"
    "[param2]\nvar=g_speedLimit 0x08000002\nname=最高转速\ntype=uint16_t\nsizeof=2\nvalue=3000\n"
    "[param3]\nvar=g_faultMask 0x08000004\nname=故障屏蔽\ntype=uint32_t\nsizeof=4\n"
    "value=0x0000000f\nhexdisplay=1\n"
    "[param4]\nvar=g_overCurrent 0x08000008\nname=过流阈值\ntype=float\nsizeof=4\nvalue=12.5\n"
    "[param5]\nvar=g_offset 0x0800000c\nname=偏移\ntype=int16_t\nsizeof=2\nvalue=-3\n"
    "[param6]\nvar=g_window 0x0800000e\nname=窗口\ntype=uint8_t\nsizeof=3\nvalue=1\n"
    "[param7]\nvar=g_wide 0x08000012\nname=宽度\ntype=uint8_t\nsizeof=2\nvalue=5\n";
// Each parameter's bytes sit at its address minus base_addr. The last parameter, at 0x08000012
// with size 2, therefore ends the image at 20 bytes.
const QByteArray image = QByteArray::fromHex("01ffb80b0f00000000004841fdff010000ff0500");

// The variable text in the expected rows includes "@address". The other value's bits are printed
// in lowercase hex without padding.
QString differingSummary(const DifferingValue &row)
{
    return QStringLiteral("#%1 %2 %3: %4 -> %5 (%6)")
        .arg(QString::number(row.index), row.name, row.variable, row.thisText, row.otherText,
             QString::number(row.otherBits, 16));
}

QString notComparedSummary(const NotCompared &entry)
{
    return QStringLiteral("#%1 %2: %3").arg(entry.index).arg(entry.detail, entry.text);
}

// Edits given as "index:text", typed into the model before it is compared.
void typeEdits(ProjectModel *model, const QStringList &edits)
{
    // Only the first colon splits an edit, so the typed text may hold colons of its own.
    for (const QString &edit : edits) {
        const int colon = edit.indexOf(QLatin1Char(':'));
        model->setText(edit.left(colon).toInt(), edit.mid(colon + 1));
    }
}

} // namespace

class ComparisonTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

    QStringList differing(const Comparison &comparison)
    {
        QStringList rows;
        for (const DifferingValue &row : comparison.differing)
            rows.append(differingSummary(row));
        return rows;
    }

    QStringList notCompared(const Comparison &comparison)
    {
        QStringList rows;
        for (const NotCompared &entry : comparison.notCompared)
            rows.append(notComparedSummary(entry));
        return rows;
    }

private slots:
    // Each test loads the pair again, since load rewrites both files and gives a fresh project.
    void initTestCase() { QVERIFY(m_files.load(config, image).ok()); }

    void withAnotherParameterFile_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("differing");
        QTest::addColumn<QStringList>("notCompared");
        QTest::addColumn<int>("compared");
        // The int16_t parameter at index 4 is never compared, so at most 6 of the 7 are.
        const QStringList unsupported{"#4 : 类型不支持, 未比较"};

        QTest::newRow("the same file differs nowhere")
            << config << QStringList() << QStringList() << unsupported << 6;
        // 0x0FA0 is listed as 4000 because that parameter is decimal. 16 is listed as 0x00000010
        // because its parameter has hexdisplay.
        QTest::newRow("another value is listed in this parameter's form")
            << QByteArray(config)
                   .replace("value=3000", "value=0x0FA0")
                   .replace("value=0x0000000f", "value=16")
            << QStringList()
            << QStringList{"#1 最高转速 g_speedLimit@0x08000002: 3000 -> 4000 (fa0)",
                           "#2 故障屏蔽 g_faultMask@0x08000004: 0x0000000f -> 0x00000010 (10)"}
            << unsupported << 6;
        // "12.50" gives the same float as 12.5, so only the edited speed limit differs. Its text
        // is the one typed into the model, not the one loaded from the file.
        QTest::newRow("the values now are compared, not the loaded ones")
            << config << QStringList{"1:4000", "3:12.50"}
            << QStringList{"#1 最高转速 g_speedLimit@0x08000002: 4000 -> 3000 (bb8)"} << unsupported
            << 6;
        // The text that is not a value is listed as it was typed, against the other file's 3000
        // (0xbb8).
        QTest::newRow("a text that is no value differs")
            << config << QStringList{"1:abc"}
            << QStringList{"#1 最高转速 g_speedLimit@0x08000002: abc -> 3000 (bb8)"} << unsupported
            << 6;
        // "1,5" reads as 0, the same way readValue reads it, so the other value is 0.0 with bits
        // 0.
        QTest::newRow("the other file's value is read as loading reads it")
            << QByteArray(config).replace("value=12.5", "value=1,5") << QStringList()
            << QStringList{"#3 过流阈值 g_overCurrent@0x08000008: 12.5 -> 0.0 (0)"} << unsupported
            << 6;
        // A changed variable at index 0 and a changed type at index 3 each remove a parameter from
        // the comparison, leaving 6 − 2 = 4.
        QTest::newRow("another variable or type is not compared")
            << QByteArray(config)
                   .replace("var=g_runMode", "var=g_mode")
                   .replace("type=float", "type=uint32_t")
            << QStringList() << QStringList()
            << QStringList{"#0 g_mode: 另一文件中此参数的变量为 g_mode",
                           "#3 uint32_t: 另一文件中此参数的类型为 uint32_t", unsupported.first()}
            << 4;
        // With a count of 5, indices 5 and 6 have no parameter in the other file. The notices stay
        // in index order around the unsupported one.
        QTest::newRow("parameters past the other file's count are not compared")
            << QByteArray(config).replace("params_count=7", "params_count=5") << QStringList()
            << QStringList()
            << QStringList{unsupported.first(), "#5 : 另一文件中没有此参数",
                           "#6 : 另一文件中没有此参数"}
            << 4;
    }

    void withAnotherParameterFile()
    {
        QFETCH(QByteArray, other);
        QFETCH(QStringList, edits);
        QFETCH(QStringList, differing);
        QFETCH(QStringList, notCompared);
        QFETCH(int, compared);
        // A fresh model for each row keeps one row's edits out of the next.
        ProjectModel model(m_files.load(config, image).project);
        typeEdits(&model, edits);
        const Comparison comparison = compareWithParameterFile(model, other);
        QVERIFY(comparison.countValid);
        QCOMPARE(this->differing(comparison), differing);
        QCOMPARE(this->notCompared(comparison), notCompared);
        QCOMPARE(comparison.comparedCount, compared);
    }

    void anIncompleteParameterFileHasNothingToCompare()
    {
        const ProjectModel model(m_files.load(config, image).project);
        // The file claims 9 parameters but describes only an empty first one, so the count is not
        // valid and nothing is listed.
        const Comparison comparison =
            compareWithParameterFile(model, "[common]\nparams_count=9\n[param1]\n");
        QVERIFY(!comparison.countValid);
        QCOMPARE(comparison.comparedCount, 0);
        QVERIFY(comparison.differing.isEmpty() && comparison.notCompared.isEmpty());
    }

    void withAnotherImage_data()
    {
        QTest::addColumn<QByteArray>("other");
        QTest::addColumn<QStringList>("differing");
        QTest::addColumn<QStringList>("notCompared");
        const QString unsupported = QStringLiteral("#4 : 类型不支持, 未比较");
        // A size of 3 cannot be read from an image, even though the same size loads from the
        // parameter file.
        const QString sizeThree = QStringLiteral("#5 : sizeof 不是 1, 2 或 4, 无法从程序读取");

        QTest::newRow("the same image differs nowhere")
            << image << QStringList() << QStringList{unsupported, sizeThree};
        QTest::newRow("other bytes give another value")
            << QByteArray(image).replace(2, 2, QByteArray::fromHex("a00f")).replace(0, 1, "\x02")
            << QStringList{"#0 运行模式 g_runMode@0x08000000: 1 (正转) -> 2 (反转) (2)",
                           "#1 最高转速 g_speedLimit@0x08000002: 3000 -> 4000 (fa0)"}
            << QStringList{unsupported, sizeThree};
        // Ten bytes cut off indices 3 and 6. Indices 4 and 5 also fall past the end, but they are
        // listed for their type and size instead, so those reasons are checked before the range.
        QTest::newRow("a shorter image holds fewer values")
            << image.left(10) << QStringList()
            << QStringList{"#3 : 超出另一程序文件的范围", unsupported, sizeThree,
                           "#6 : 超出另一程序文件的范围"};
        // Byte 19 is the high byte of index 6's two bytes. 0x0105 is 261, which does not fit
        // uint8_t.
        QTest::newRow("bytes the type cannot hold are not compared")
            << QByteArray(image).replace(19, 1, "\x01") << QStringList()
            << QStringList{unsupported, sizeThree, "#6 uint8_t: 程序中的值超出类型 uint8_t"};
    }

    void withAnotherImage()
    {
        QFETCH(QByteArray, other);
        QFETCH(QStringList, differing);
        QFETCH(QStringList, notCompared);
        const ProjectModel model(m_files.load(config, image).project);
        const Comparison comparison = compareWithImage(model, other, model.project().imageBase);
        QCOMPARE(this->differing(comparison), differing);
        QCOMPARE(this->notCompared(comparison), notCompared);
        // Every parameter that is not listed as not compared counts as compared.
        QCOMPARE(comparison.comparedCount, model.paramCount() - notCompared.size());
    }

    // The button that takes the other file's value for a ticked row sets its bits.
    void takingADifferingValueMakesItTheSame()
    {
        ProjectModel model(m_files.load(config, image).project);
        const QByteArray other = QByteArray(config).replace("value=12.5", "value=0.001");
        const Comparison before = compareWithParameterFile(model, other);
        QCOMPARE(before.differing.size(), 1);
        // Setting the other file's bits makes the model's text that of 0.001f, so a second
        // comparison finds no difference.
        model.setValue(before.differing.first().index, before.differing.first().otherBits);
        QCOMPARE(model.text(3), QStringLiteral("0.001"));
        QVERIFY(compareWithParameterFile(model, other).differing.isEmpty());
    }
};

QTEST_GUILESS_MAIN(ComparisonTest)
#include "tst_comparison.moc"
