// The record of what a save changed, as the log lists it.
#include "project/projectmodel.h"
#include "project/saverecord.h"

#include "pairfixture.h"

#include <QTest>

class SaveRecordTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

private slots:
    void theChangedSavedValuesAreRecorded_data()
    {
        QTest::addColumn<QStringList>("edits");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("nothing typed records nothing") << QStringList() << QStringList();
        QTest::newRow("a value typed back to the loaded one is no change")
            << QStringList{"1:4000", "1:3000"} << QStringList();
        // 0xBB8 is 3000 and 12.50 is 12.5, so the values, not their spelling, decide whether
        // anything changed.
        QTest::newRow("the same value spelt otherwise is no change")
            << QStringList{"1:0xBB8", "3:12.50"} << QStringList();
        QTest::newRow("a typed value is recorded as the save writes it")
            << QStringList{"1:0x0FA0"} << QStringList{"最高转速: 3000 → 4000"};
        // Edits are made in the order 3, 2, 0 but the lines come out by row; options show their
        // label and hexdisplay values show eight hex digits.
        QTest::newRow("values are recorded in their own form, in table order")
            << QStringList{"3:15.7777", "2:16", "0:2"}
            << QStringList{"运行模式: 1 (正转) → 2 (反转)", "故障屏蔽: 0x0000000f → 0x00000010",
                           "过流阈值: 12.5 → 15.7777"};
        QTest::newRow("a parameter no tab shows is not saved, so not recorded")
            << QStringList{"4:7"} << QStringList();
    }

    void theChangedSavedValuesAreRecorded()
    {
        QFETCH(QStringList, edits);
        QFETCH(QStringList, lines);
        // Tab A shows rows 0 and 1, tab B rows 2 and 3, and row 4 is on no tab. Thirteen zero
        // bytes reach the last variable, the uint8_t at 0xc; the old values in the record, such as
        // 3000, are the parameter file's values, not these bytes.
        const PairLoad load = m_files.load(
            "[common]\nparams_count=5\ntabs=A|B\ntab1param=1,2\ntab2param=3,4\n"
            "[param1]\nvar=a 0\nname=运行模式\ntype=uint8_t\nsizeof=1\nvalue=1\n"
            "options=0|停止,1|正转,2|反转\n"
            "[param2]\nvar=b 2\nname=最高转速\ntype=uint16_t\nsizeof=2\nvalue=3000\n"
            "[param3]\nvar=c 4\nname=故障屏蔽\ntype=uint32_t\nsizeof=4\nvalue=15\nhexdisplay=1\n"
            "[param4]\nvar=d 8\nname=过流阈值\ntype=float\nsizeof=4\nvalue=12.5\n"
            "[param5]\nvar=e c\nname=隐藏\ntype=uint8_t\nsizeof=1\nvalue=3\n",
            QByteArray(13, '\0'));
        QVERIFY(load.ok());
        ProjectModel model(load.project);
        // Each edit is 'row:text', split at the first colon and applied in list order, so a later
        // edit of the same row overrides an earlier one.
        for (const QString &edit : edits) {
            const int colon = edit.indexOf(QLatin1Char(':'));
            model.setText(edit.left(colon).toInt(), edit.mid(colon + 1));
        }
        const QVector<SavedChange> record = saveRecord(model);
        QCOMPARE(saveRecordLines(record), lines);
        // Each change carries its row index, and its name must match that row's parameter.
        for (const SavedChange &change : record)
            QCOMPARE(change.name, model.params().at(change.index).name);
    }

    void linesStopAtTheCapWithACount_data()
    {
        QTest::addColumn<int>("changes");
        QTest::addColumn<int>("maxLines");
        QTest::addColumn<int>("lineCount");
        QTest::addColumn<QString>("lastLine");
        QTest::newRow("twenty changes fill twenty lines") << 20 << 20 << 20 << "p20: 19 → 20";
        QTest::newRow("the twenty-first is counted") << 21 << 20 << 21 << "另有 1 项修改";
        // Past the cap, the first maxLines changes get lines and one more line counts the rest: 32
        // - 20 = 12.
        QTest::newRow("thirty-two leave twelve counted") << 32 << 20 << 21 << "另有 12 项修改";
        // Five changes under a cap of 2 give two lines plus one counting the other 3.
        QTest::newRow("a smaller cap") << 5 << 2 << 3 << "另有 3 项修改";
    }

    void linesStopAtTheCapWithACount()
    {
        QFETCH(int, changes);
        QFETCH(int, maxLines);
        QFETCH(int, lineCount);
        QFETCH(QString, lastLine);
        QVector<SavedChange> record;
        // Both pairs of texts in each change hold i and i + 1, so change i prints as 'p(i+1): i →
        // i+1'.
        for (int i = 0; i < changes; ++i)
            record.append(SavedChange{i, QStringLiteral("p%1").arg(i + 1), QString::number(i),
                                      QString::number(i + 1), QString::number(i),
                                      QString::number(i + 1)});
        const QStringList lines = saveRecordLines(record, maxLines);
        QCOMPARE(lines.size(), lineCount);
        QCOMPARE(lines.first(), QStringLiteral("p1: 0 → 1"));
        QCOMPARE(lines.last(), lastLine);
    }
};

QTEST_GUILESS_MAIN(SaveRecordTest)
#include "tst_saverecord.moc"
