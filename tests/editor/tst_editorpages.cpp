// The editor's pages built from a parameter table, and reading values back from them.
#include "editor/editorpages.h"
#include "editor/editorvalue.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"
#include "params/valuetext.h"

#include "testfiles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>

namespace {

ParameterTable workedExample()
{
    return readParameterTable(ProfileFile(sourcePath(QStringLiteral("Template/Torvane.ini"))));
}

// The rows of a page, each as the list of its widgets' kinds and texts.
QVector<QStringList> rowsOf(QWidget *page)
{
    QVector<QStringList> rows;
    auto *content = qobject_cast<QScrollArea *>(page)->widget();
    const auto frames = content->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *row :
         frames.first()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList cells;
        QLayout *layout = row->layout();
        for (int i = 0; i < layout->count(); ++i) {
            QWidget *widget = layout->itemAt(i)->widget();
            if (auto *label = qobject_cast<QLabel *>(widget))
                cells << QStringLiteral("label:") + label->text();
            else if (auto *combo = qobject_cast<QComboBox *>(widget))
                cells << QStringLiteral("combo:") + combo->currentText();
            else if (auto *edit = qobject_cast<QLineEdit *>(widget))
                cells << QStringLiteral("edit:") + edit->text();
            else if (layout->itemAt(i)->spacerItem())
                cells << QStringLiteral("spacer");
        }
        rows << cells;
    }
    return rows;
}

} // namespace

class EditorPagesTest : public QObject
{
    Q_OBJECT

private slots:
    void workedExampleGivesTwoPagesOfRows()
    {
        ParameterTable table = workedExample();
        QTabWidget tabs;
        QVector<int> lineEditIndexes;
        buildEditorPages(&tabs, table.tabs, table.params,
                         [&](int index, QLineEdit *) { lineEditIndexes << index; });

        QCOMPARE(tabs.count(), 2);
        QCOMPARE(tabs.tabText(0), QStringLiteral("运行参数"));
        QCOMPARE(tabs.tabText(1), QStringLiteral("保护参数"));
        QCOMPARE(
            rowsOf(tabs.widget(0)),
            QVector<QStringList>(
                {{"label:运行模式", "combo:正转", "label:上电后的运行模式", "spacer"},
                 {"label:最高转速", "edit:3000", "label:单位 rpm", "label:(100~6000)", "spacer"}}));
        QCOMPARE(rowsOf(tabs.widget(1)),
                 QVector<QStringList>({{"label:过流阈值", "edit:12.5", "spacer"},
                                       {"label:故障屏蔽", "edit:0x0000000f", "spacer"}}));
        QCOMPARE(lineEditIndexes, QVector<int>({1, 2, 3}));
        for (const ParamInfo &param : table.params)
            QVERIFY(tabs.widget(0)->isAncestorOf(param.widget) ||
                    tabs.widget(1)->isAncestorOf(param.widget));

        auto *page = qobject_cast<QScrollArea *>(tabs.widget(0));
        QVERIFY(page->widgetResizable());
        QCOMPARE(page->styleSheet(), QStringLiteral("QScrollArea{padding-right:2px;}"));
        auto *edit = qobject_cast<QLineEdit *>(table.params.at(1).widget);
        QCOMPARE(edit->minimumSize(), QSize(200, 22));
        QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    void comboBoxChoosesTheValueOrTheFirstOption_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<quint32>("readBack");
        QTest::newRow("a listed value") << 1u << "正转" << 1u;
        QTest::newRow("an unlisted value shows the first option") << 7u << "停止" << 0u;
    }

    void comboBoxChoosesTheValueOrTheFirstOption()
    {
        QFETCH(quint32, value);
        QFETCH(QString, shown);
        QFETCH(quint32, readBack);
        ParameterTable table = workedExample();
        table.params[0].value = value;
        table.params[0].type = QStringLiteral("float"); // options win whatever the type
        QTabWidget tabs;
        buildEditorPages(&tabs, table.tabs, table.params, [](int, QLineEdit *) {});
        auto *combo = qobject_cast<QComboBox *>(table.params.at(0).widget);
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        readEditorValue(table.params[0]);
        QCOMPARE(table.params.at(0).value, readBack);
    }

    void numbersThatNameNoParameterGiveNoRow()
    {
        ParameterTable table = workedExample();
        table.tabs = {TabInfo{QStringLiteral("A"), {0, 2, 5, -1, 2}},
                      TabInfo{QStringLiteral("B"), {2}}};
        QTabWidget tabs;
        buildEditorPages(&tabs, table.tabs, table.params, [](int, QLineEdit *) {});
        QCOMPARE(rowsOf(tabs.widget(0)).size(), 2);
        QCOMPARE(rowsOf(tabs.widget(1)).size(), 1);
        // A parameter listed several times is edited by the row built last.
        QVERIFY(tabs.widget(1)->isAncestorOf(table.params.at(1).widget));
        QVERIFY(table.params.at(0).widget.isNull());
    }

    void rebuildingReplacesEveryPage()
    {
        ParameterTable table = workedExample();
        QTabWidget tabs;
        buildEditorPages(&tabs, table.tabs, table.params, [](int, QLineEdit *) {});
        QPointer<QWidget> oldPage = tabs.widget(0);
        ParameterTable second = workedExample();
        second.tabs.resize(1);
        buildEditorPages(&tabs, second.tabs, second.params, [](int, QLineEdit *) {});
        QCOMPARE(tabs.count(), 1);
        QVERIFY(oldPage.isNull());
        QVERIFY(table.params.at(0).widget.isNull()); // the earlier table's editors are gone
        removeEditorPages(&tabs);
        QCOMPARE(tabs.count(), 0);
        QVERIFY(second.params.at(0).widget.isNull());
    }

    void lineEditIsReadBackByType_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<bool>("valid");
        QTest::newRow("uint32_t hexadecimal") << "uint32_t"
                                              << "0x10" << 16u << true;
        QTest::newRow("uint16_t beyond 16 bits") << "uint16_t"
                                                 << "70000" << 4464u << false;
        QTest::newRow("uint16_t not a number") << "uint16_t"
                                               << "abc" << 0u << false;
        QTest::newRow("uint8_t 255") << "uint8_t"
                                     << "255" << 255u << true;
        QTest::newRow("uint8_t 256") << "uint8_t"
                                     << "256" << 0u << false;
        QTest::newRow("uint8_t empty") << "uint8_t"
                                       << "" << 0u << false;
        QTest::newRow("float 1e3") << "float"
                                   << "1e3" << floatBits(1000.0f) << true;
        QTest::newRow("float with a comma") << "float"
                                            << "1,5" << 0u << false;
        QTest::newRow("another type keeps its value") << "int16_t"
                                                      << "5" << 99u << true;
    }

    void lineEditIsReadBackByType()
    {
        QFETCH(QString, type);
        QFETCH(QString, text);
        QFETCH(quint32, value);
        QFETCH(bool, valid);
        QLineEdit edit;
        edit.setText(text);
        ParamInfo param;
        param.type = type;
        param.value = 99;
        param.widget = &edit;
        QCOMPARE(editorValueIsValid(param), valid);
        readEditorValue(param);
        QCOMPARE(param.value, value);
    }

    void writtenTextFollowsTheEditor()
    {
        QComboBox combo;
        combo.addItem(QStringLiteral("two"), QVariant::fromValue<quint32>(2));
        combo.addItem(QStringLiteral("big"), QVariant::fromValue<quint32>(3000000000u));
        ParamInfo option;
        option.type = QStringLiteral("uint32_t");
        option.hexDisplay = 1;
        option.widget = &combo;
        readEditorValue(option);
        QCOMPARE(writtenValueText(option), std::optional<QString>(QStringLiteral("2")));
        combo.setCurrentIndex(1);
        readEditorValue(option);
        QCOMPARE(writtenValueText(option), std::optional<QString>(QStringLiteral("3000000000")));

        QLineEdit edit(QStringLiteral("15"));
        ParamInfo hex;
        hex.type = QStringLiteral("uint32_t");
        hex.hexDisplay = 1;
        hex.widget = &edit;
        readEditorValue(hex);
        QCOMPARE(writtenValueText(hex), std::optional<QString>(QStringLiteral("0x0000000f")));
        hex.type = QStringLiteral("int16_t");
        QCOMPARE(writtenValueText(hex), std::nullopt);
    }
};

QTEST_MAIN(EditorPagesTest)
#include "tst_editorpages.moc"
