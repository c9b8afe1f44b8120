// Finding parameters by the word a user types: name, variable name or #number.
#include "project/paramlookup.h"

#include <QTest>

class ParamLookupTest : public QObject
{
    Q_OBJECT

private slots:
    void findParameters_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QVector<int>>("found");
        // The fixture's names and variable names are set in findParameters below; expected results
        // are 0-based indexes, in ascending order.
        QTest::newRow("a name of one") << "温度" << QVector<int>{3};
        QTest::newRow("a variable of one") << "g_t" << QVector<int>{3};
        // Indexes 0 and 1 share this name, so both are found.
        QTest::newRow("a name two share") << "转速" << QVector<int>{0, 1};
        // "speed" is index 0's variable name and index 2's name; one word matches both fields.
        QTest::newRow("one's variable and another's name") << "speed" << QVector<int>{0, 2};
        // Matching is case-sensitive.
        QTest::newRow("letters of another case") << "SPEED" << QVector<int>{};
        // "#n" numbers from 1, so #2 finds index 1 and #04 finds index 3.
        QTest::newRow("a number") << "#2" << QVector<int>{1};
        QTest::newRow("a number with a leading zero") << "#04" << QVector<int>{3};
        // No parameter has number 0.
        QTest::newRow("number 0") << "#0" << QVector<int>{};
        QTest::newRow("a number beyond the parameters") << "#5" << QVector<int>{};
        // 4294967297 is 2^32 + 1; cut to 32 bits it would become 1, so finding nothing shows the
        // number is not wrapped.
        QTest::newRow("a number beyond 32 bits") << "#4294967297" << QVector<int>{};
        // A sign or a blank after "#" is refused, even though common number parsers accept both.
        QTest::newRow("a sign") << "#+1" << QVector<int>{};
        QTest::newRow("a blank") << "# 1" << QVector<int>{};
        QTest::newRow("a hash alone") << "#" << QVector<int>{};
        QTest::newRow("nothing") << "" << QVector<int>{};
    }

    void findParameters()
    {
        QFETCH(QString, word);
        QFETCH(QVector<int>, found);
        // The four parameters carry only names and variable names; every other field keeps its
        // default.
        QVector<ParamInfo> params(4);
        const char *const names[][2] = {
            {"转速", "speed"}, {"转速", "g_b"}, {"speed", "g_c"}, {"温度", "g_t"}};
        for (int i = 0; i < params.size(); ++i) {
            params[i].name = QString::fromUtf8(names[i][0]);
            params[i].varName = QString::fromUtf8(names[i][1]);
        }
        QCOMPARE(::findParameters(params, word), found);
    }
};

QTEST_GUILESS_MAIN(ParamLookupTest)
#include "tst_paramlookup.moc"
