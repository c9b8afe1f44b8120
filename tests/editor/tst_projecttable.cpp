// The project as one table: the adapter under QAbstractItemModelTester, its columns and
// marks, sorting and filtering, edits as undoable steps, and the keyboard of the view.
#include "editor/projecttable.h"
#include "editor/projecttablefilter.h"
#include "editor/projecttablemodel.h"
#include "editor/projecttableview.h"
#include "editor/valueedits.h"
#include "params/valuetext.h"
#include "project/projectmodel.h"
#include "project/reference.h"

#include "testfiles.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QFont>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <memory>

using Column = ProjectTableModel::Column;

namespace {

// Six parameters on two tabs: a list, a number with a range (on both tabs), a float, a
// hexadecimal number that the image holds otherwise, a type the editor cannot show, and one
// that no tab lists.
const QByteArray config =
    "[common]\nparams_count=6\nbase_addr=0x08000000\ntabs=运行|保护\n"
    "tab1param=1,2\ntab2param=3,4,5,2\n"
    "[param1]\nvar=g_runMode 0x08000000\nname=运行模式\ntype=uint8_t\nsizeof=1\nvalue=1\n"
    "options=0|停止,1|正转,2|反转\n"
    "[param2]\nvar=g_speedLimit 0x08000002\nname=最高转速\ntype=uint16_t\nsizeof=2\n"
    "value=3000\nrange=100~6000\ndesc=单位 rpm\n"
    "[param3]\nvar=g_overCurrent 0x08000004\nname=过流阈值\ntype=float\nsizeof=4\nvalue=12.5\n"
    "[param4]\nvar=g_faultMask 0x08000008\nname=故障屏蔽\ntype=uint32_t\nsizeof=4\n"
    "value=0x0000000f\nhexdisplay=1\n"
    "[param5]\nvar=g_offset 0x0800000c\nname=偏移\ntype=int16_t\nsizeof=2\nvalue=-3\n"
    "[param6]\nvar=g_hidden 0x0800000e\nname=隐藏\ntype=uint8_t\nsizeof=1\nvalue=9\n";
// This is loaded with config as a pair in initTestCase. The expected column texts below record
// where its values differ from the file's.
const QByteArray image = QByteArray::fromHex("01ffb80b000048411f000000fdff0a");

// The parameter numbers of the rows, in the order the filter shows them.
QVector<int> shownNumbers(const QAbstractItemModel &model)
{
    QVector<int> numbers;
    // Column 0 is the Number column, so this gives the 1-based parameter numbers in the order the
    // filter shows them.
    for (int row = 0; row < model.rowCount(); ++row)
        numbers << model.index(row, 0).data().toInt();
    return numbers;
}

// Whether an editor of the view's is open and has the focus.
bool editing(const QWidget *view)
{
    QWidget *focus = QApplication::focusWidget();
    // The view itself is excluded, so this is true only while a delegate's editor inside the view
    // holds the focus.
    return focus && focus != view && view->isAncestorOf(focus);
}

} // namespace

// initTestCase loads the pair once. init builds a fresh model, stack, edits and table for each
// test, so no edit or sort carries over from one test to the next.
class ProjectTableTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // This is the loaded project. Each test copies it into a new ProjectModel.
    Project m_project;
    std::unique_ptr<ProjectModel> m_model;
    std::unique_ptr<QUndoStack> m_stack;
    std::unique_ptr<ValueEdits> m_edits;
    std::unique_ptr<ProjectTable> m_table;

    ProjectTableModel *table() const { return m_table->tableModel(); }
    ProjectTableFilter *filter() const { return m_table->filter(); }

    // The cell of the parameter (0-based) and column, as the view shows it.
    QModelIndex cell(int param, Column column) const
    {
        // A column's section depends on whether a reference column is shown, so it is looked up
        // with sectionOf. The index is then mapped through the filter, because sorting and
        // filtering move the rows.
        return filter()->mapFromSource(table()->index(param, table()->sectionOf(column)));
    }

private slots:
    void initTestCase()
    {
        const QString ini = m_dir.filePath(QStringLiteral("pair.ini"));
        const QString bin = m_dir.filePath(QStringLiteral("pair.bin"));
        QVERIFY(writeFile(ini, config) && writeFile(bin, image));
        const PairLoad load = loadPair(ini, bin);
        QVERIFY(load.ok());
        m_project = load.project;
    }

    void init()
    {
        m_model = std::make_unique<ProjectModel>(m_project);
        m_stack = std::make_unique<QUndoStack>();
        m_edits = std::make_unique<ValueEdits>(m_model.get(), m_stack.get());
        m_table = std::make_unique<ProjectTable>();
        m_table->setProject(m_model.get(), m_edits.get());
    }

    void cleanup()
    {
        // The table holds raw pointers to the model and edits, so it is destroyed first. The edits
        // go before the stack and model they use.
        m_table.reset();
        m_edits.reset();
        m_stack.reset();
        m_model.reset();
    }

    void theAdapterAndItsFilterPassTheModelTester()
    {
        ProjectTableModel adapter;
        ProjectTableFilter sorted(&adapter);
        // The testers are attached before any project is set. So every later reset, change of
        // column count and data change is checked by both testers, on the adapter and on the
        // sorted filter above it.
        QAbstractItemModelTester adapterTester(
            &adapter, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QAbstractItemModelTester filterTester(
            &sorted, QAbstractItemModelTester::FailureReportingMode::QtTest);
        adapter.setProject(m_model.get(), m_edits.get());
        sorted.sort(adapter.sectionOf(Column::Current), Qt::DescendingOrder);
        // The reference holds one default ReferenceValue per parameter, six in all.
        Reference reference{QStringLiteral("ref.ini"), QVector<ReferenceValue>(6)};
        adapter.setReference(&reference);
        // Adding a reference adds one column, going from 11 to 12. Removing it brings the count
        // back to 11.
        QCOMPARE(adapter.columnCount(), 12);
        adapter.setNotes({{1, {QStringLiteral("超出范围")}}});
        adapter.setNotes(2, {QStringLiteral("程序中的值不同")});
        adapter.setNotes(1, {});
        // Filtering is done while the data changes underneath: a valid float, then an invalid
        // text. Then the filter is cleared again.
        sorted.setFilter(QStringLiteral("g_"), true, false);
        m_model->setText(2, QStringLiteral("2.5"));
        m_model->setText(1, QStringLiteral("abc"));
        sorted.setFilter(QString(), false, false);
        // Setting a quint32 on the Current column of parameter 0 chooses option 2.
        QVERIFY(adapter.setData(adapter.index(0, adapter.sectionOf(Column::Current)), 2u));
        adapter.setReference(nullptr);
        QCOMPARE(adapter.columnCount(), 11);
        // Without a project the adapter has no rows, which is the last reset the testers check.
        adapter.setProject(nullptr, nullptr);
        QCOMPARE(adapter.rowCount(), 0);
    }

    // Each row is a 0-based parameter and its twelve texts in column order. For int16_t, the image
    // and reference cells stay empty because that type is not compared.
    void theColumnsShowEveryValueSideBySide_data()
    {
        QTest::addColumn<int>("param");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("a list shows its value with the label")
            << 0
            << QStringList{"1",        "运行模式", "g_runMode", "0x08000000", "uint8_t", "1 (正转)",
                           "1 (正转)", "1 (正转)", "2 (反转)",  "",           "",        "运行"};
        QTest::newRow("a number on two tabs, with its range and description")
            << 1 << QStringList{"2",        "最高转速", "g_speedLimit", "0x08000002",
                                "uint16_t", "3000",     "3000",         "3000",
                                "3000",     "100~6000", "单位 rpm",     "运行, 保护"};
        QTest::newRow("a hexadecimal number the image holds otherwise")
            << 3 << QStringList{"4",          "故障屏蔽",   "g_faultMask", "0x08000008", "uint32_t",
                                "0x0000000f", "0x0000000f", "0x0000001f",  "0x0000000f", "",
                                "",           "保护"};
        QTest::newRow("a type the editor cannot show keeps the file's text")
            << 4 << QStringList{"5",  "偏移", "g_offset", "0x0800000c", "int16_t", "-3",
                                "-3", "",     "",         "",           "",        "保护"};
        QTest::newRow("a parameter no tab lists")
            << 5 << QStringList{"6", "隐藏", "g_hidden", "0x0800000e", "uint8_t", "9",
                                "9", "10",   "9",        "",           "",        ""};
    }

    void theColumnsShowEveryValueSideBySide()
    {
        QFETCH(int, param);
        QFETCH(QStringList, texts);
        QByteArray other = config;
        // The reference differs only in parameter 1, with 2 in place of 1, so only that row's
        // reference cell reads "2 (反转)".
        other.replace("value=1\noptions", "value=2\noptions");
        const ReferenceLoad load =
            referenceFromParameterFile(*m_model, QStringLiteral("ref.ini"), other);
        QVERIFY(load.ok());
        m_table->setReference(&load.reference);
        QStringList headers;
        QStringList shown;
        for (int section = 0; section < table()->columnCount(); ++section) {
            headers << table()->headerData(section, Qt::Horizontal).toString();
            shown << table()->index(param, section).data().toString();
        }
        QCOMPARE(headers, (QStringList{"编号", "名称", "变量", "地址", "类型", "当前值", "载入值",
                                       "程序中的值", "参考值", "范围", "说明", "标签页"}));
        QCOMPARE(shown, texts);
        m_table->setReference(nullptr);
        // Without the reference column, the columns after it move left by one, and section 8
        // becomes the range.
        QCOMPARE(table()->headerData(8, Qt::Horizontal).toString(), QStringLiteral("范围"));
    }

    // The addresses rise with the numbers, so sorting them down reverses the order. Sorted up,
    // 0x0000000f counts as 15, between 12.5 and 3000, and parameter 5 (int16_t) comes last
    // although -3 is the smallest value. The rows without a range follow in number order.
    void sortingTakesNumbersAndAddressesAsNumbers_data()
    {
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("order");
        QTest::addColumn<QVector<int>>("numbers");
        QTest::newRow("by number, down")
            << int(Column::Number) << int(Qt::DescendingOrder) << QVector<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("by address, down")
            << int(Column::Address) << int(Qt::DescendingOrder) << QVector<int>{6, 5, 4, 3, 2, 1};
        QTest::newRow("by current value: 9 before 12.5, a text after every number")
            << int(Column::Current) << int(Qt::AscendingOrder) << QVector<int>{1, 6, 3, 4, 2, 5};
        QTest::newRow("by the image's value: 0x0000001f is 31")
            << int(Column::Image) << int(Qt::AscendingOrder) << QVector<int>{1, 6, 3, 4, 2, 5};
        QTest::newRow("by variable, as text")
            << int(Column::Variable) << int(Qt::AscendingOrder) << QVector<int>{4, 6, 5, 3, 1, 2};
        QTest::newRow("by range: the one with a range first")
            << int(Column::Range) << int(Qt::AscendingOrder) << QVector<int>{2, 1, 3, 4, 5, 6};
    }

    void sortingTakesNumbersAndAddressesAsNumbers()
    {
        QFETCH(int, column);
        QFETCH(int, order);
        QFETCH(QVector<int>, numbers);
        // Sorting goes through the view, as a click on the header would.
        m_table->view()->sortByColumn(table()->sectionOf(Column(column)), Qt::SortOrder(order));
        QCOMPARE(shownNumbers(*filter()), numbers);
    }

    void anEditSortsItsRowAgain()
    {
        m_table->view()->sortByColumn(table()->sectionOf(Column::Current), Qt::AscendingOrder);
        m_model->setText(1, QStringLiteral("5")); // 3000 -> 5, now the second smallest
        // The filter sorts again on its own after an edit, so parameter 2 moves to second place
        // without a new call.
        QCOMPARE(shownNumbers(*filter()), (QVector<int>{1, 2, 6, 3, 4, 5}));
    }

    void filteringKeepsTheRowsAsked_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<bool>("onlyChanged");
        QTest::addColumn<bool>("onlyDifferent");
        QTest::addColumn<QVector<int>>("numbers");
        QTest::newRow("nothing asked") << "" << false << false << QVector<int>{1, 2, 3, 4, 5, 6};
        QTest::newRow("by name") << "转速" << false << false << QVector<int>{2};
        QTest::newRow("by variable, in any case")
            << "G_OVERCURRENT" << false << false << QVector<int>{3};
        // The query matches 0x0800000c even though it leaves out the leading zero.
        QTest::newRow("by address without its leading zeros")
            << "0x800000c" << false << false << QVector<int>{5};
        QTest::newRow("by description") << "rpm" << false << false << QVector<int>{2};
        // Only the edited indices 2 and 3, numbers 3 and 4, count as changed.
        QTest::newRow("only the changed") << "" << true << false << QVector<int>{3, 4};
        // Parameter 1 differs from the reference (0 against 1), and parameter 3 differs after its
        // edit. Parameter 4 was typed to the reference's 0x10, so it no longer differs.
        QTest::newRow("only those that differ from the reference")
            << "" << false << true << QVector<int>{1, 3};
        QTest::newRow("changed and differing from the reference")
            << "" << true << true << QVector<int>{3};
        QTest::newRow("a query and only the changed")
            << "g_fault" << true << false << QVector<int>{4};
    }

    void filteringKeepsTheRowsAsked()
    {
        QFETCH(QString, query);
        QFETCH(bool, onlyChanged);
        QFETCH(bool, onlyDifferent);
        QFETCH(QVector<int>, numbers);
        // The reference differs in the list's value; the edits change the float (then also
        // unlike the reference) and the mask (to the reference's value).
        QByteArray other = config;
        other.replace("value=1\noptions", "value=0\noptions");
        other.replace("value=0x0000000f", "value=0x00000010");
        const ReferenceLoad load =
            referenceFromParameterFile(*m_model, QStringLiteral("ref.ini"), other);
        QVERIFY(load.ok());
        m_table->setReference(&load.reference);
        m_model->setText(2, QStringLiteral("2.5"));
        m_model->setText(3, QStringLiteral("0x10"));
        m_table->setFilter(query, onlyChanged, onlyDifferent);
        QCOMPARE(shownNumbers(*filter()), numbers);
        m_table->setReference(nullptr);
    }

    // Each row gives the parameter, what the delegate would set, the text and bits expected in the
    // model, whether the value is valid, and the undo-stack texts pushed.
    void editsAreUndoableStepsOfTheModel_data()
    {
        QTest::addColumn<int>("param");
        QTest::addColumn<QVariant>("input");
        QTest::addColumn<QString>("text");
        QTest::addColumn<quint32>("bits");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QStringList>("steps");
        QTest::newRow("an option chosen")
            << 0 << QVariant(2u) << "2" << 2u << true << QStringList{"选择 运行模式"};
        QTest::newRow("a number typed")
            << 1 << QVariant("4000") << "4000" << 4000u << true << QStringList{"修改 最高转速"};
        // A value above the range pushes two steps: the edit, then a range check that brings it
        // down to 6000.
        QTest::newRow("a number beyond its range, brought to the bound")
            << 1 << QVariant("9000") << "6000" << 6000u << true
            << QStringList{"修改 最高转速", "范围检查 最高转速"};
        QTest::newRow("a float typed") << 2 << QVariant("2.5") << "2.5" << floatBits(2.5f) << true
                                       << QStringList{"修改 过流阈值"};
        QTest::newRow("a hexadecimal number typed")
            << 3 << QVariant("0x10") << "0x10" << 16u << true << QStringList{"修改 故障屏蔽"};
        // Text that is no number is kept as typed. The value bits stay at 3000, and the parameter
        // is marked invalid.
        QTest::newRow("a text that is no number, kept and marked")
            << 1 << QVariant("abc") << "abc" << 3000u << false << QStringList{"修改 最高转速"};
    }

    void editsAreUndoableStepsOfTheModel()
    {
        QFETCH(int, param);
        QFETCH(QVariant, input);
        QFETCH(QString, text);
        QFETCH(quint32, bits);
        QFETCH(bool, valid);
        QFETCH(QStringList, steps);
        // setData goes through the filter on the Current column, the same path the view's editor
        // takes.
        QVERIFY(filter()->setData(cell(param, Column::Current), input));
        QCOMPARE(m_model->text(param), text);
        QCOMPARE(m_model->value(param), bits);
        QCOMPARE(m_model->isValid(param), valid);
        QStringList pushed;
        for (int i = 0; i < m_stack->count(); ++i)
            pushed << m_stack->text(i);
        QCOMPARE(pushed, steps);
        // A changed value is shown in bold. A background appears only when the value is invalid,
        // and the Number column's colour marks a valid or an invalid change.
        QCOMPARE(cell(param, Column::Current).data(Qt::FontRole).value<QFont>().bold(), true);
        QCOMPARE(cell(param, Column::Current).data(Qt::BackgroundRole).isValid(), !valid);
        QCOMPARE(cell(param, Column::Number).data(Qt::DecorationRole).value<QColor>(),
                 valid ? QColor(0x1e, 0x88, 0xe5) : QColor(0xd9, 0x53, 0x4f));
        if (!valid)
            QVERIFY(cell(param, Column::Name)
                        .data(Qt::ToolTipRole)
                        .toString()
                        .contains(QStringLiteral("不是 uint16_t 的数值")));
        // Every step is undone, which for the range row means two. The state must then equal the
        // loaded state, and the bold marking must be gone.
        while (m_stack->canUndo())
            m_stack->undo();
        QCOMPARE(m_model->state(param), m_model->loadedState(param));
        QVERIFY(!cell(param, Column::Current).data(Qt::FontRole).isValid());
    }

    void valuesTheEditorCannotSaveAreReadOnly_data()
    {
        QTest::addColumn<int>("param");
        QTest::newRow("a type the editor cannot show") << 4;
        QTest::newRow("a parameter no tab lists, which no save writes") << 5;
    }

    // Neither parameter accepts an edit, and a refused setData pushes nothing. The Name column is
    // never editable, so row 1 is checked as well.
    void valuesTheEditorCannotSaveAreReadOnly()
    {
        QFETCH(int, param);
        QVERIFY(!(cell(param, Column::Current).flags() & Qt::ItemIsEditable));
        QVERIFY(!filter()->setData(cell(param, Column::Current), QStringLiteral("1")));
        QCOMPARE(m_stack->count(), 0);
        QVERIFY(!(cell(1, Column::Name).flags() & Qt::ItemIsEditable));
    }

    void marksTellFindingsTheImageAndTheReference()
    {
        QByteArray other = config;
        // The reference now differs only in parameter 2, which is index 1.
        other.replace("value=3000", "value=4000");
        const ReferenceLoad load =
            referenceFromParameterFile(*m_model, QStringLiteral("ref.ini"), other);
        m_table->setReference(&load.reference);
        // The note is attached to index 3. Its name turns orange, while rows without notes get no
        // foreground colour at all.
        m_table->setNotes({{3, {QStringLiteral("程序中的值不同")}}});
        QCOMPARE(cell(3, Column::Name).data(Qt::ForegroundRole).value<QColor>(),
                 QColor(0xd3, 0x54, 0x00));
        QVERIFY(!cell(2, Column::Name).data(Qt::ForegroundRole).isValid());
        // The image cell is marked only where the image differs from the file, as for index 3
        // (0x0000001f). The reference cell is marked only where the reference differs.
        QVERIFY(cell(3, Column::Image).data(Qt::BackgroundRole).isValid());
        QVERIFY(!cell(2, Column::Image).data(Qt::BackgroundRole).isValid());
        QVERIFY(cell(1, Column::Reference).data(Qt::BackgroundRole).isValid());
        QVERIFY(!cell(2, Column::Reference).data(Qt::BackgroundRole).isValid());
        // The Current cell's tooltip gathers the note, the image's value and the reference's value
        // in one text.
        const QString toolTip = cell(3, Column::Current).data(Qt::ToolTipRole).toString();
        QVERIFY2(toolTip.contains(QStringLiteral("程序中的值不同")), qPrintable(toolTip));
        QVERIFY(toolTip.contains(QStringLiteral("程序中的值: 0x0000001f")));
        QVERIFY(toolTip.contains(QStringLiteral("参考值: 0x0000000f")));
        QVERIFY(cell(4, Column::Name)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("参考值: 无 (类型不支持, 未比较)")));
        // Typed to the reference's value, the row no longer differs from it.
        m_model->setText(1, QStringLiteral("4000"));
        // Once the text is typed to the reference's 4000, that row's reference mark is gone.
        QVERIFY(!cell(1, Column::Reference).data(Qt::BackgroundRole).isValid());
        m_table->setReference(nullptr);
    }

    void theKeyboardEditsAsASpreadsheet()
    {
        // The table must be shown and active, or the key clicks and focus checks below would find
        // no focused widget.
        m_table->resize(1200, 400);
        m_table->show();
        QApplication::setActiveWindow(m_table.get());
        QVERIFY(QTest::qWaitForWindowActive(m_table.get()));
        ProjectTableView *view = m_table->view();
        view->setFocus();
        view->setCurrentIndex(cell(1, Column::Name));

        // Typing starts editing the row's value; Enter commits it and moves down.
        QTest::keyClick(view, Qt::Key_4);
        // Typing on the Name cell opens the editor of the row's value, because the name itself is
        // not editable. The "4" begins the new text, and "000" completes it to 4000.
        QVERIFY(editing(view));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate commits once the key's event is done.
        QTRY_COMPARE(m_model->text(1), QStringLiteral("4000"));
        // QTRY_COMPARE keeps polling until the commit lands. Enter then leaves the current cell on
        // the next row's value.
        QCOMPARE(view->currentIndex(), cell(2, Column::Current));

        // Escape drops an edit.
        QTest::keyClick(view, Qt::Key_Return);
        // Return opens the editor holding the current text. The typed "99" is dropped by Escape,
        // and the model keeps 12.5.
        QVERIFY(editing(view));
        auto *edit = qobject_cast<QLineEdit *>(QApplication::focusWidget());
        QVERIFY(edit);
        QCOMPARE(edit->text(), QStringLiteral("12.5"));
        QTest::keyClicks(edit, QStringLiteral("99"));
        QTest::keyClick(edit, Qt::Key_Escape);
        QVERIFY(!editing(view));
        QCOMPARE(m_model->text(2), QStringLiteral("12.5"));

        // The arrows move; a list is edited by its options.
        QTest::keyClick(view, Qt::Key_Up);
        // Two steps up from row 2 reach row 0 and stay in the Current column. There, Down in the
        // opened combo box picks option 2, and Return commits it.
        QTest::keyClick(view, Qt::Key_Up);
        QCOMPARE(view->currentIndex(), cell(0, Column::Current));
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(m_model->value(0), 2u);
        // There are two steps: 4000 and the option. The edit dropped with Escape pushed nothing.
        QCOMPARE(m_stack->count(), 2);
    }

    void copyGivesTheSelectedRowsAsTabSeparatedText()
    {
        m_table->show();
        ProjectTableView *view = m_table->view();
        // Row 4 is selected before row 2, but the copy lists them in table order.
        view->selectionModel()->select(cell(3, Column::Number),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view->selectionModel()->select(cell(1, Column::Number),
                                       QItemSelectionModel::Select | QItemSelectionModel::Rows);
        QTest::keyClick(view, Qt::Key_C, Qt::ControlModifier);
        // Without a reference there are 11 columns. The header line comes first, fields are
        // separated by tabs, empty cells stay as empty fields, and each row ends with a newline.
        QCOMPARE(
            QApplication::clipboard()->text(),
            QStringLiteral(
                "编号\t名称\t变量\t地址\t类型\t当前值\t载入值\t程序中的值\t范围\t说明\t标签页\n"
                "2\t最高转速\tg_speedLimit\t0x08000002\tuint16_t\t3000\t3000\t3000\t"
                "100~6000\t单位 rpm\t运行, 保护\n"
                "4\t故障屏蔽\tg_faultMask\t0x08000008\tuint32_t\t0x0000000f\t"
                "0x0000000f\t0x0000001f\t\t\t保护\n"));
    }
};

// QTEST_MAIN creates a QApplication, which the view, clipboard and focus need.
QTEST_MAIN(ProjectTableTest)
#include "tst_projecttable.moc"
