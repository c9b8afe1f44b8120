// The table view on the real window: switching between it and the pages with the pages'
// state kept, the choice remembered, edits in either view seen in the other and saved, and
// the reference pinned from the comparison or 参考文件..., or refused.
#include "app/comparedialog.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/projecttablefilter.h"
#include "editor/projecttablemodel.h"
#include "editor/projecttableview.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

using Column = ProjectTableModel::Column;

namespace {

// A pair whose second tab lists enough parameters to scroll: 60 uint16_t values.
QByteArray longConfig()
{
    // Parameters 1 and 2 go on the first tab and 3 to 60 on the second, which is the one long
    // enough to scroll.
    QByteArray text = "[common]\nparams_count=60\nbase_addr=0x08000000\ntabs=短|长\n"
                      "tab1param=1,2\ntab2param=";
    // A comma follows each number but the last, which ends the line: "3,4,...,60\n".
    for (int n = 3; n <= 60; ++n)
        text += QByteArray::number(n) + (n < 60 ? "," : "\n");
    // Parameter n sits at the base plus 2n, printed in hex without a leading zero, so param 3 gets
    // "var=g_value3 0x8000006"; param 60 ends at offset 0x7A, and each value equals n.
    for (int n = 1; n <= 60; ++n)
        text += "[param" + QByteArray::number(n) + "]\nvar=g_value" + QByteArray::number(n) +
                " 0x" + QByteArray::number(0x08000000 + 2 * n, 16) + "\nname=参数" +
                QByteArray::number(n) +
                "\ntype=uint16_t\nsizeof=2\nvalue=" + QByteArray::number(n) + "\n";
    return text;
}

// findChild returns null when no push button has that object name.
QPushButton *button(const MainWindow &window, const char *name)
{
    return window.findChild<QPushButton *>(QLatin1String(name));
}

// The table's cell of the parameter (0-based) and column, as the view shows it.
QModelIndex cellOf(const MainWindow &window, int param, Column column)
{
    // sectionOf turns the Column into the model's column number, and mapFromSource gives the
    // matching index in the filtered view.
    const ProjectTableModel *table = window.table()->tableModel();
    return window.table()->filter()->mapFromSource(table->index(param, table->sectionOf(column)));
}

QSettings settings()
{
    // init() clears the view choice through this store before each slot.
    return QSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane"));
}

} // namespace

// Slots share only the fixture's files and the settings, which init() resets.
class TableViewTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

    void openPair(MainWindow &window, const QString &program, const QString &config)
    {
        QVERIFY(::openPair(&window, program, config));
        QVERIFY(window.projectLoaded());
    }

    // Focus and key tests need an active window; qWaitForWindowActive fails the slot if activation
    // does not come in time.
    void showActive(MainWindow &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    // Pins a file through 参考文件...; the answerer also takes the prompts that follow.
    void chooseReference(MainWindow &window, const QString &path, DialogAnswerer &answerer)
    {
        answerer.answerFileDialog(path);
        clickButton(&window, "pushButton_Reference");
        // Checks that the file dialog and anything the caller queued were all used.
        VERIFY_ALL_ANSWERED(answerer);
    }

private slots:
    void initTestCase()
    {
        // The choice of view is kept in the test's own settings, never the user's.
        QStandardPaths::setTestModeEnabled(true);
    }

    // Every slot starts on the pages unless it switches to the table itself.
    void init() { settings().remove(QStringLiteral("editor/tableView")); }

    void switchingKeepsThePagesAsTheyWere()
    {
        const QString config = m_files.path(QStringLiteral("long.ini"));
        const QString program = m_files.path(QStringLiteral("long.bin"));
        // 256 zero bytes hold all 60 two-byte parameters, the last ending at offset 0x7A.
        QVERIFY(writeFile(config, longConfig()) && writeFile(program, QByteArray(256, '\0')));
        MainWindow window;
        openPair(window, program, config);
        showActive(window);
        QTabWidget *tabs = window.form()->tabWidget;
        tabs->setCurrentIndex(1);
        QScrollBar *scrollBar = qobject_cast<QScrollArea *>(tabs->widget(1))->verticalScrollBar();
        QVERIFY(scrollBar->maximum() > 0);
        scrollBar->setValue(scrollBar->maximum() / 2);
        const int scrolled = scrollBar->value();
        // A nonzero position is needed, or the later comparison could not tell a kept position
        // from a reset one.
        QVERIFY(scrolled > 0);

        // Two rounds show the pages come back on tab 1 at the same scroll value each time, not
        // only after the first switch.
        for (int round = 0; round < 2; ++round) {
            clickButton(&window, "pushButton_TableView");
            QVERIFY(window.tableShown());
            QVERIFY(window.table()->isVisible());
            QVERIFY(!tabs->isVisible());
            QCOMPARE(window.table()->tableModel()->rowCount(), 60);
            clickButton(&window, "pushButton_TableView");
            QVERIFY(!window.tableShown());
            QVERIFY(!window.table()->isVisible());
            QVERIFY(tabs->isVisible());
            QCOMPARE(tabs->currentIndex(), 1);
            QCOMPARE(scrollBar->value(), scrolled);
        }
    }

    void theChoiceIsRememberedAcrossRuns()
    {
        {
            // This window is destroyed at the end of the inner block, before the second is built,
            // so the second can learn the choice only from the settings.
            MainWindow window;
            QVERIFY(!window.tableShown());
            clickButton(&window, "pushButton_TableView");
        }
        MainWindow window;
        QVERIFY(window.tableShown());
        QVERIFY(button(window, "pushButton_TableView")->isChecked());
        // isVisibleTo is used because the window is never shown in this slot.
        QVERIFY(window.table()->isVisibleTo(&window));
        QVERIFY(!window.form()->tabWidget->isVisibleTo(&window));
    }

    void aSearchFiltersTheTableAndThePagesWhenShownAgain()
    {
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        showActive(window);
        clickButton(&window, "pushButton_TableView");
        // Ctrl+F moves focus to the search field, which then receives the typed text; only param 1
        // matches "g_speed".
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("g_speed"));
        QCOMPARE(window.table()->filter()->rowCount(), 1);
        clickButton(&window, "pushButton_TableView");
        // Back on the pages the search still applies: param 1's row is visible and param 0's is
        // hidden.
        QVERIFY(editorOf(window, 1)->parentWidget()->isVisible());
        QVERIFY(!editorOf(window, 0)->parentWidget()->isVisibleTo(window.form()->tabWidget));
    }

    void editsInEitherViewAreOneValueAndSaved()
    {
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        showActive(window);
        clickButton(&window, "pushButton_TableView");
        ProjectTableView *view = window.table()->view();
        // With focus on the view, typed keys start an edit on the current cell.
        view->setFocus();

        // In the table: a value beyond its range, brought to the bound; a list; a float.
        view->setCurrentIndex(cellOf(window, 1, Column::Name));
        // "9" opens the editor with that key and "000" makes 9000, beyond the range, so the
        // committed value is the bound 6000.
        QTest::keyClicks(view, QStringLiteral("9"));
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("000"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // The delegate commits once the key's event is done.
        QTRY_COMPARE(qobject_cast<QLineEdit *>(editorOf(window, 1))->text(),
                     QStringLiteral("6000"));
        // The page's line edit shows the change in bold, and focus returns to the view after the
        // commit.
        QVERIFY(editorOf(window, 1)->styleSheet().contains(QLatin1String("font-weight:bold")));
        QVERIFY(QApplication::focusWidget() == view);
        view->setCurrentIndex(cellOf(window, 0, Column::Current));
        // Return opens the list editor on the first parameter's Current cell, Down and Return
        // commit another option, and the model's value becomes 2.
        QTest::keyClick(view, Qt::Key_Return);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(window.model()->value(0), 2u);
        // An invalid text is kept and marked in both views.
        view->setCurrentIndex(cellOf(window, 3, Column::Current));
        // "x" is no number; the text stays in both views and the model marks parameter 4 invalid.
        QTest::keyClicks(view, QStringLiteral("x"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_VERIFY(!window.model()->isValid(3));
        QVERIFY(editorOf(window, 3)->styleSheet().contains(QLatin1String("border")));
        QVERIFY(cellOf(window, 3, Column::Current).data(Qt::BackgroundRole).isValid());
        QCOMPARE(window.undoStack()->count(), 4); // typed, range check, chosen, typed
        // Undoing the last step, the typed "x", makes parameter 4 valid again.
        window.undoStack()->undo();
        QVERIFY(window.model()->isValid(3));

        // On the pages: the table shows it at once.
        clickButton(&window, "pushButton_TableView");
        window.form()->tabWidget->setCurrentIndex(1);
        editorOf(window, 2)->setFocus();
        // The edit on the pages shows at once in the table's Current cell as 2.5, with a font
        // marking it as changed.
        typeInto(editorOf(window, 2), QStringLiteral("2.5"));
        QCOMPARE(cellOf(window, 2, Column::Current).data().toString(), QStringLiteral("2.5"));
        QVERIFY(cellOf(window, 2, Column::Current).data(Qt::FontRole).isValid());

        const QString saved = m_files.path(QStringLiteral("saved.ini"));
        DialogAnswerer answerer;
        answerer.answerFileDialog(saved).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        const QByteArray file = readFile(saved);
        // The saved file holds edits from both views: 6000 and the chosen 2 from the table, 2.5
        // from the pages, and parameter 4's loaded 0x0000000f after the undo.
        QVERIFY(file.contains("value=6000\n"));
        QVERIFY(file.contains("value=2\n")); // the chosen option
        QVERIFY(file.contains("value=2.5\n"));
        QVERIFY(file.contains("value=0x0000000f\n"));
    }

    void aReferenceComesFromTheComparison()
    {
        const QString other = m_files.path(QStringLiteral("other.ini"));
        // The comparison file differs from the project only in param2, 4000 instead of 3000, so
        // the only-different filter later leaves one row.
        QVERIFY(writeFile(other, SavingFixture::configText().replace("value=3000", "value=4000")));
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        DialogAnswerer answerer;
        answerer.answerFileDialog(other).answerWith([](QWidget *dialog) {
            auto *set = dialog->findChild<QPushButton *>(QStringLiteral("pushButton_SetReference"));
            // The click is queued, so it runs from the event loop after this callback returns,
            // while the comparison dialog is up.
            QMetaObject::invokeMethod(set, "click", Qt::QueuedConnection);
        });
        clickButton(&window, "pushButton_Compare");
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(window.reference().isSet());
        // Setting the reference switches to the table, shows 4000 in the Reference column with a
        // background, adds it to the name's tool tip and logs the file.
        QVERIFY(window.tableShown());
        QCOMPARE(cellOf(window, 1, Column::Reference).data().toString(), QStringLiteral("4000"));
        QVERIFY(cellOf(window, 1, Column::Reference).data(Qt::BackgroundRole).isValid());
        QVERIFY(cellOf(window, 1, Column::Name)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .contains(QStringLiteral("参考值: 4000")));
        QVERIFY(logLines(&window).last().endsWith(QStringLiteral("设为参考 ") +
                                                  QDir::toNativeSeparators(other)));
        auto *onlyDifferent =
            window.findChild<QCheckBox *>(QStringLiteral("checkBox_OnlyDifferent"));
        QVERIFY(onlyDifferent->isEnabled());
        onlyDifferent->setChecked(true);
        QCOMPARE(window.table()->filter()->rowCount(), 1);
    }

    void aReferenceComesFromAnImageUntilCleared()
    {
        QByteArray image = readFile(m_files.program());
        // 3000 is 0x0BB8, stored B8 0B; replacing the low byte with A0 gives 0x0BA0, which is
        // 2976.
        image[0x7C04] = char(0xa0); // 3000 -> 2976
        const QString other = m_files.path(QStringLiteral("other.bin"));
        QVERIFY(writeFile(other, image));
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        DialogAnswerer answerer;
        chooseReference(window, other, answerer);
        // The reference adds one column, 12 instead of 11; param 3's 12.5 is the same in both
        // images.
        QCOMPARE(window.table()->tableModel()->columnCount(), 12);
        QCOMPARE(cellOf(window, 1, Column::Reference).data().toString(), QStringLiteral("2976"));
        QCOMPARE(cellOf(window, 2, Column::Reference).data().toString(), QStringLiteral("12.5"));
        clickButton(&window, "pushButton_ClearReference");
        QVERIFY(!window.reference().isSet());
        QCOMPARE(window.table()->tableModel()->columnCount(), 11);
        // With no reference left, the clear button is disabled.
        QVERIFY(!button(window, "pushButton_ClearReference")->isEnabled());
    }

    void anotherPairClearsTheReference()
    {
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        DialogAnswerer answerer;
        // The project's own program serves as the reference here; only whether a reference is set
        // matters.
        chooseReference(window, m_files.program(), answerer);
        QVERIFY(window.reference().isSet());
        clickButton(&window, "pushButton_NewProject");
        QVERIFY(!window.reference().isSet());
        // New Project reloads the templates, giving 4 rows, and drops the Reference column.
        QCOMPARE(window.table()->tableModel()->rowCount(), 4);
        QCOMPARE(window.table()->tableModel()->columnCount(), 11);
    }

    void aReferenceThatDoesNotFitIsRefused()
    {
        const QString other = m_files.path(QStringLiteral("fewer.ini"));
        // The template parameter file lists 4 parameters and the fixture's project 5, as the
        // prompt spells out.
        QVERIFY(writeFile(other, readFile(sourcePath(QStringLiteral("Template/Torvane.ini")))));
        MainWindow window;
        openPair(window, m_files.program(), m_files.config());
        DialogAnswerer answerer;
        answerer.answerFileDialog(other).answerMessageBox();
        clickButton(&window, "pushButton_Reference");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(
                     QStringLiteral("不能设为参考: 参数个数不同: 本项目 5 个, 参考文件 4 个"))});
        // A refused reference leaves no reference and no extra column.
        QVERIFY(!window.reference().isSet());
        QCOMPARE(window.table()->tableModel()->columnCount(), 11);
    }
};

QTEST_MAIN(TableViewTest)
#include "tst_tableview.moc"
