// The editor's pages built from a project, and their rows bound to its values.
#include "editor/editorpages.h"
#include "editor/valueedits.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"

#include "testfiles.h"
#include "windowdriver.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

namespace {

ParameterTable workedExample()
{
    // Every test starts from the template's parameter table and changes only the fields it needs.
    return readParameterTable(ProfileFile(sourcePath(QStringLiteral("Template/Torvane.ini"))));
}

Project projectOf(const ParameterTable &table)
{
    // Only the table is set, so the rest of the Project keeps its default values.
    Project project;
    project.table = table;
    return project;
}

// The editor of a table, as the window puts it together.
struct Editor
{
    // Members are built in the order they are declared. So edits gets a model and stack that
    // already exist, and pages gets its tab widget, before build runs in the constructor body.
    explicit Editor(const ParameterTable &table) : model(projectOf(table))
    {
        pages.build(&model, &edits);
    }

    // The members are destroyed in the reverse order: pages goes before tabs, and edits before
    // stack and model.
    ProjectModel model;
    QUndoStack stack;
    ValueEdits edits{&model, &stack};
    QTabWidget tabs;
    EditorPages pages{&tabs};
};

// The rows of a page, each as the list of its widgets' kinds and texts.
QVector<QStringList> rowsOf(QWidget *page)
{
    QVector<QStringList> rows;
    // A page is a QScrollArea. Its rows are the direct child widgets of the first QFrame placed
    // directly in the scroll area's content.
    auto *content = qobject_cast<QScrollArea *>(page)->widget();
    const auto frames = content->findChildren<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *row :
         frames.first()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList cells;
        QLayout *layout = row->layout();
        // The layout's items are read in order. A label, combo box or line edit becomes
        // "kind:text", a spacer becomes "spacer", and any other item is left out of the row.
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
        Editor editor(workedExample());
        ProjectModel &model = editor.model;
        QTabWidget &tabs = editor.tabs;
        EditorPages &pages = editor.pages;

        // The template gives two tabs with two rows each: a combo box for the list parameter, and
        // line edits for the numbers, the float and the hexadecimal mask.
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
        // Each parameter of the template appears on exactly one tab, so each has exactly one
        // editor.
        for (int i = 0; i < model.paramCount(); ++i)
            QCOMPARE(pages.editorsOf(i).size(), 1);

        auto *page = qobject_cast<QScrollArea *>(tabs.widget(0));
        QVERIFY(page->widgetResizable());
        QCOMPARE(page->styleSheet(), QStringLiteral("QScrollArea{padding-right:2px;}"));
        // Index 1 is 最高转速, whose line edit has a fixed height and a minimum size of 200×22.
        auto *edit = qobject_cast<QLineEdit *>(pages.editorsOf(1).first());
        QCOMPARE(edit->minimumSize(), QSize(200, 22));
        QCOMPARE(edit->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
    }

    // A value that is none of the options is shown as it is, so that what a save writes is
    // what the box shows.
    void comboBoxShowsTheValue_data()
    {
        QTest::addColumn<quint32>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a listed value") << 1u << "正转";
        QTest::newRow("an unlisted value") << 7u << "7 (不在选项中)";
    }

    void comboBoxShowsTheValue()
    {
        QFETCH(quint32, value);
        QFETCH(QString, shown);
        // Changing the type to int16_t shows that a parameter with options still gets a combo box.
        // The combo box keeps each value as item data, next to its text.
        ParameterTable table = workedExample();
        table.params[0].value = value;
        table.params[0].type = QStringLiteral("int16_t"); // options win whatever the type
        Editor editor(table);
        ProjectModel &model = editor.model;
        EditorPages &pages = editor.pages;
        auto *combo = qobject_cast<QComboBox *>(pages.editorsOf(0).first());
        QVERIFY(combo);
        QCOMPARE(combo->currentText(), shown);
        QCOMPARE(combo->currentData().toUInt(), value);

        // Choosing an option is an edit of the model's value; choosing back restores it.
        QTest::keyClick(combo, Qt::Key_Home);
        // Home chose the first option, whose value is 0. Setting the value back must show the same
        // text again, even the unlisted "7 (不在选项中)". The parameter then counts as unchanged,
        // because it equals the loaded value.
        QCOMPARE(model.value(0), 0u);
        model.setValue(0, value);
        QCOMPARE(combo->currentText(), shown);
        QVERIFY(!model.isChanged(0));
    }

    // Every row of a parameter shows its one value: an edit on any of them is kept, and the
    // range check runs on each.
    void rowsOfOneParameterShareItsValue()
    {
        // The tab lists hold 1-based numbers. 0, 5 and -1 give no row, while 2 (index 1) gives a
        // row each time it appears: twice on A and once on B, so three editors in all.
        ParameterTable table = workedExample();
        table.tabs = {TabInfo{QStringLiteral("A"), {0, 2, 5, -1, 2}},
                      TabInfo{QStringLiteral("B"), {2}}};
        Editor editor(table);
        ProjectModel &model = editor.model;
        QTabWidget &tabs = editor.tabs;
        EditorPages &pages = editor.pages;
        QCOMPARE(rowsOf(tabs.widget(0)).size(), 2);
        QCOMPARE(rowsOf(tabs.widget(1)).size(), 1);
        const QVector<QWidget *> rows = pages.editorsOf(1);
        QCOMPARE(rows.size(), 3);
        QVERIFY(pages.editorsOf(0).isEmpty());

        // Typing into one row updates the model's text, and every row bound to that parameter
        // follows it.
        typeInto(rows.first(), QStringLiteral("777"));
        QCOMPARE(model.text(1), QStringLiteral("777"));
        for (QWidget *row : rows)
            QCOMPARE(qobject_cast<QLineEdit *>(row)->text(), QStringLiteral("777"));
        // 9000 is above the range 100~6000, so it is brought down to 6000, and the first row shows
        // that too.
        typeInto(rows.at(1), QStringLiteral("9000"));
        QCOMPARE(model.value(1), 6000u);
        QCOMPARE(qobject_cast<QLineEdit *>(rows.first())->text(), QStringLiteral("6000"));
        // Text that is no number, typed into the last row, still marks the value invalid. The
        // check runs for every row, not only the first.
        typeInto(rows.last(), QStringLiteral("abc"));
        QVERIFY(!model.isValid(1));
    }

    void rebuildingReplacesEveryPage()
    {
        Editor editor(workedExample());
        ProjectModel &first = editor.model;
        QTabWidget &tabs = editor.tabs;
        EditorPages &pages = editor.pages;
        // QPointer becomes null once its widget is deleted, which shows that build threw away the
        // old pages.
        QPointer<QWidget> oldPage = tabs.widget(0);
        QPointer<QWidget> oldEditor = pages.editorsOf(1).first();
        ParameterTable table = workedExample();
        table.tabs.resize(1);
        ProjectModel second(projectOf(table));
        // The second ValueEdits shares the editor's undo stack, as the window would share it.
        ValueEdits secondEdits(&second, &editor.stack);
        pages.build(&second, &secondEdits);
        QCOMPARE(tabs.count(), 1);
        QVERIFY(oldPage.isNull() && oldEditor.isNull());
        // The earlier model no longer reaches the pages.
        first.setText(1, QStringLiteral("123"));
        // The text set on the first model is not shown. The row still holds 3000, the value from
        // the second model.
        QCOMPARE(qobject_cast<QLineEdit *>(pages.editorsOf(1).first())->text(),
                 QStringLiteral("3000"));
        // clear removes every tab and forgets all editors, so editorsOf finds none.
        pages.clear();
        QCOMPARE(tabs.count(), 0);
        QVERIFY(pages.editorsOf(1).isEmpty());
    }

    // Text from the file is shown as it stands: no rich text, no shortcut letters.
    void fileTextIsShownAsPlainText()
    {
        ParameterTable table = workedExample();
        table.tabs[0].title = QStringLiteral("R&D");
        table.params[1].name = QStringLiteral("<b>bold</b>");
        table.params[1].desc = QStringLiteral("<img src=\"/some/file.png\">");
        table.params[1].rangeText = QStringLiteral("a &lt; b");
        Editor editor(table);
        QTabWidget &tabs = editor.tabs;
        // QTabWidget reads "&" as a shortcut marker, so "R&D" has to be stored as "R&&D" to show a
        // literal ampersand.
        QCOMPARE(tabs.tabText(0), QStringLiteral("R&&D"));
        // The markup and the entity are shown as typed. The range text is wrapped in parentheses.
        QCOMPARE(rowsOf(tabs.widget(0)).at(1),
                 QStringList({"label:<b>bold</b>", "edit:3000",
                              "label:<img src=\"/some/file.png\">", "label:(a &lt; b)", "spacer"}));
        for (QLabel *label : tabs.widget(0)->findChildren<QLabel *>())
            QCOMPARE(label->textFormat(), Qt::PlainText);
    }

    // A number type the editor cannot handle still shows the file's text, in a read-only line
    // edit.
    void anUnsupportedTypeIsShownReadOnly()
    {
        ParameterTable table = workedExample();
        table.params[1].type = QStringLiteral("int16_t");
        table.params[1].valueText = QStringLiteral("1234");
        Editor editor(table);
        EditorPages &pages = editor.pages;
        auto *edit = qobject_cast<QLineEdit *>(pages.editorsOf(1).first());
        QCOMPARE(edit->text(), QStringLiteral("1234"));
        QVERIFY(edit->isReadOnly());
    }

    // The wheel over a combo box that does not have the focus is left to the page, which
    // scrolls; it changes no value.
    void theWheelPassesAnUnfocusedComboBox()
    {
        Editor editor(workedExample());
        ProjectModel &model = editor.model;
        QTabWidget &tabs = editor.tabs;
        EditorPages &pages = editor.pages;
        // The tab widget must be shown and exposed before focus and wheel events act as they would
        // in the window.
        tabs.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tabs));
        QWidget *combo = pages.editorsOf(0).first();
        const QPoint at = combo->rect().center();
        // An angle delta of -120 is one wheel notch down.
        QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(combo, &wheel);
        // Without focus, the combo box ignores the wheel, so the event goes on to the scroll area
        // and the value stays 1.
        QVERIFY(!wheel.isAccepted());
        QCOMPARE(model.value(0), 1u);
        // The policy is StrongFocus and not WheelFocus, so a wheel does not give the combo box
        // focus either.
        QCOMPARE(combo->focusPolicy(), Qt::StrongFocus); // a wheel does not focus it either

        // Once it has focus, the same notch is accepted and moves from option 1 to the next
        // option, 2.
        combo->setFocus();
        QApplication::sendEvent(combo, &wheel);
        QVERIFY(wheel.isAccepted());
        QCOMPARE(model.value(0), 2u);
    }
};

// QTEST_MAIN creates a QApplication, which the widgets need.
QTEST_MAIN(EditorPagesTest)
#include "tst_editorpages.moc"
