// Change tracking on the real window: marks and counts, undo and redo, the search, and the
// questions asked before changed values would be lost or an older file flashed.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "editor/searchbar.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {

// Only for parameters edited in a line edit; here that means indexes 1 to 3.
QString textOf(const MainWindow &window, int index)
{
    return qobject_cast<QLineEdit *>(editorOf(window, index))->text();
}

// The mark is a QFrame that is a direct child of the editor's row widget. It counts as shown only
// while it fills its background, so a frame that is present but unfilled reads as no mark.
bool markShown(QWidget *editor)
{
    const auto *mark =
        editor->parentWidget()->findChild<QFrame *>(QString(), Qt::FindDirectChildrenOnly);
    return mark && mark->autoFillBackground();
}

// Visibility is judged relative to the row's own parent. The result therefore does not depend on
// the window being shown or on which tab is current.
bool rowShown(QWidget *editor)
{
    return editor->parentWidget()->isVisibleTo(editor->parentWidget()->parentWidget());
}

// Runs one scripted step: "type <index> <text>", "choose <index> <row>" or
// "menu <index> <action>".
void runStep(MainWindow &window, const QString &step)
{
    // Words are split at single blanks. The second word is always the parameter index, and a menu
    // action's text must hold no blank.
    const QStringList words = step.split(QLatin1Char(' '));
    QWidget *editor = editorOf(window, words.at(1).toInt());
    if (words.first() == QLatin1String("type")) {
        typeInto(editor, words.value(2));
    } else if (words.first() == QLatin1String("choose")) {
        chooseOption(editor, words.at(2).toInt());
    } else {
        // The menu choice is queued before the menu is opened, so the answerer can pick the action
        // as soon as the menu appears.
        DialogAnswerer answerer;
        answerer.chooseFromMenu(words.at(2));
        openMenuOf(editor);
        QVERIFY(answerer.allAnswered());
    }
}

// %1 is left open for the number of unsaved parameters, and is filled in with arg.
const QString closedPrompt =
    promptParagraph(QStringLiteral("有 %1 个参数的修改尚未保存, 是否先保存?"));

} // namespace

class ChangeTrackingTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

    // Qualified with :: because this member's name hides the free openPair it calls.
    void openPair(MainWindow &window)
    {
        QVERIFY(::openPair(&window, m_files.program(), m_files.config()));
        QVERIFY(window.projectLoaded());
    }

    // Shortcuts, focus and key clicks reach only the active window, so tests that press keys wait
    // until it is active.
    void showActive(MainWindow &window)
    {
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

private slots:
    // Each row lists its steps, the indexes expected to be marked changed, and those expected to
    // be invalid.
    void editsAreMarkedAndCounted_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QVector<int>>("changed");
        QTest::addColumn<QVector<int>>("invalid");
        QTest::newRow("a typed value")
            << QStringList{"type 1 4000"} << QVector<int>{1} << QVector<int>{};
        // 0xbb8 is 11·256 + 11·16 + 8 = 3000, the loaded value, so nothing is marked.
        QTest::newRow("the same value spelt otherwise")
            << QStringList{"type 1 0xbb8"} << QVector<int>{} << QVector<int>{};
        // "0xzz" in the hexadecimal field is no number: it is both changed and invalid.
        QTest::newRow("a text that is no number")
            << QStringList{"type 3 0xzz"} << QVector<int>{3} << QVector<int>{3};
        QTest::newRow("a picked option")
            << QStringList{"choose 0 2"} << QVector<int>{0} << QVector<int>{};
        // 9000 is brought to 6000, which still differs from 3000, so it stays changed.
        QTest::newRow("a value brought into range")
            << QStringList{"type 1 9000"} << QVector<int>{1} << QVector<int>{};
        QTest::newRow("a change reverted from the row's menu")
            << QStringList{"type 1 4000", "menu 1 恢复原值"} << QVector<int>{} << QVector<int>{};
        // Changes in three rows are reverted from the menu of a fourth row, index 3, so that one
        // action covers every row.
        QTest::newRow("every change reverted at once")
            << QStringList{"type 1 4000", "choose 0 2", "type 2 abc", "menu 3 全部恢复"}
            << QVector<int>{} << QVector<int>{};
    }

    void editsAreMarkedAndCounted()
    {
        QFETCH(QStringList, steps);
        QFETCH(QVector<int>, changed);
        QFETCH(QVector<int>, invalid);
        MainWindow window;
        openPair(window);
        for (const QString &step : steps)
            runStep(window, step);
        // Only indexes 0 to 3 have editors; the fifth parameter is listed on no tab, yet the
        // status text still counts it among 5.
        for (int index = 0; index < 4; ++index) {
            QWidget *editor = editorOf(window, index);
            QCOMPARE(markShown(editor), changed.contains(index));
            // A changed row has both a mark and a bold style, an invalid row has a border, and
            // every tooltip names the loaded value.
            QCOMPARE(editor->styleSheet().contains(QLatin1String("font-weight:bold")),
                     changed.contains(index));
            QCOMPARE(editor->styleSheet().contains(QLatin1String("border")),
                     invalid.contains(index));
            QVERIFY(editor->toolTip().contains(QStringLiteral("原值 ") +
                                               window.model()->loadedText(index)));
        }
        if (!invalid.isEmpty())
            QVERIFY(
                editorOf(window, invalid.first())->toolTip().contains(QStringLiteral("的数值")));
        QCOMPARE(window.isWindowModified(), !changed.isEmpty());
        // Nothing has been saved, so the changed count is written twice, once as changed and once
        // as unsaved.
        QCOMPARE(window.statusText(), QStringLiteral("参数 5 · 已修改 %1 · 未保存 %1 · 无效 %2")
                                          .arg(changed.size())
                                          .arg(invalid.size()));
    }

    void undoAndRedoCrossFieldsAndTabs()
    {
        MainWindow window;
        openPair(window);
        showActive(window);
        QWidget *speed = editorOf(window, 1); // first tab
        speed->setFocus();
        // Typing 9000 and its replacement by 6000 are two entries. Together with 2.5 on the second
        // tab, that makes 3.
        typeInto(speed, QStringLiteral("9000")); // typed, then brought to 6000
        QWidget *current = editorOf(window, 2);  // second tab
        window.form()->tabWidget->setCurrentIndex(1);
        current->setFocus();
        typeInto(current, QStringLiteral("2.5"));
        QCOMPARE(window.undoStack()->count(), 3);

        // Ctrl+Z is sent to the field on the second tab, yet it undoes across both fields and
        // tabs. The first undo puts back 12.5, the second 9000, and the third the loaded 3000.
        QTest::keyClick(current, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(window, 2), QStringLiteral("12.5"));
        QTest::keyClick(current, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(window, 1), QStringLiteral("9000")); // the range check was one step
        QTest::keyClick(current, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(textOf(window, 1), QStringLiteral("3000"));
        // Back at the loaded values, the window no longer counts as modified.
        QVERIFY(!window.isWindowModified());
        // Ctrl+Y and Ctrl+Shift+Z both redo: first 9000 comes back, then its replacement 6000.
        QTest::keyClick(current, Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(textOf(window, 1), QStringLiteral("9000"));
        QTest::keyClick(current, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(textOf(window, 1), QStringLiteral("6000"));
        QCOMPARE(window.model()->value(1), 6000u);
    }

    // Addresses are found whether written with leading zeros or without them, and in lower case.
    // "rpm" matches only a description.
    void searchFindsRowsOnEveryTab_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QVector<int>>("found");
        QTest::newRow("by name") << "转速" << QVector<int>{1};
        QTest::newRow("by variable") << "g_overcurrent" << QVector<int>{2};
        QTest::newRow("by address as written") << "0x08007C0C" << QVector<int>{3};
        QTest::newRow("by address without leading zeros") << "0x8007c0c" << QVector<int>{3};
        QTest::newRow("by description") << "rpm" << QVector<int>{1};
        QTest::newRow("nothing") << "无此参数" << QVector<int>{};
    }

    void searchFindsRowsOnEveryTab()
    {
        QFETCH(QString, query);
        QFETCH(QVector<int>, found);
        MainWindow window;
        openPair(window);
        showActive(window);
        // An edit on the second tab, made before searching, must survive while its row is hidden.
        typeInto(editorOf(window, 3), QStringLiteral("0x10")); // an edit on the second tab
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        auto *field = window.searchBar()->findChild<QLineEdit *>(QStringLiteral("lineEdit_Search"));
        QCOMPARE(QApplication::focusWidget(), field);
        // QTest types only ASCII keys; Chinese comes as an input method would commit it.
        if (query.toLatin1() == query.toUtf8())
            QTest::keyClicks(field, query);
        else
            field->insert(query);
        for (int index = 0; index < 4; ++index)
            QCOMPARE(rowShown(editorOf(window, index)), found.contains(index));
        // Tabs without a match are dimmed; with no match at all, none is.
        const QTabWidget *tabs = window.form()->tabWidget;
        // Tab 0 holds indexes 0 and 1, and tab 1 holds 2 and 3. A tab stays enabled when it holds
        // a match, or when nothing matched at all.
        QCOMPARE(tabs->tabBar()->isTabEnabled(0),
                 found.isEmpty() || found.contains(0) || found.contains(1));
        QCOMPARE(tabs->tabBar()->isTabEnabled(1),
                 found.isEmpty() || found.contains(2) || found.contains(3));
        // The current tab follows the first match: index 3 lies on tab 1.
        if (!found.isEmpty())
            QCOMPARE(tabs->currentIndex(), found.first() < 2 ? 0 : 1);

        // Escape clears the field. Every row and tab comes back, and the hidden 0x10 is still
        // there, worth 16 in the model.
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(field->text().isEmpty());
        for (int index = 0; index < 4; ++index)
            QVERIFY(rowShown(editorOf(window, index)));
        QVERIFY(tabs->tabBar()->isTabEnabled(0) && tabs->tabBar()->isTabEnabled(1));
        QCOMPARE(textOf(window, 3), QStringLiteral("0x10")); // kept while hidden
        QCOMPARE(window.model()->value(3), 16u);
    }

    void onlyChangedRowsCanBeShown()
    {
        MainWindow window;
        openPair(window);
        QWidget *pages = window.form()->tabWidget->widget(0);
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        auto *toggle = window.searchBar()->findChild<QAbstractButton *>(
            QStringLiteral("checkBox_OnlyChanged"));
        // With the toggle on, unchanged rows are hidden, and the second tab, which holds no
        // change, is disabled.
        toggle->click();
        QVERIFY(!rowShown(editorOf(window, 0)) && rowShown(editorOf(window, 1)));
        QVERIFY(!window.form()->tabWidget->tabBar()->isTabEnabled(1));
        QCOMPARE(window.form()->tabWidget->widget(0), pages); // hidden, never rebuilt
        toggle->click();
        QVERIFY(rowShown(editorOf(window, 0)) &&
                window.form()->tabWidget->tabBar()->isTabEnabled(1));
    }

    // What a discarding action does with unsaved changes: the question, then the answer.
    void discardingAsksFirst_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("proceeds");
        // Each discarding action is tried both cancelled and with its changes dropped. Only close
        // is also tried with the program saved first.
        for (const char *action : {"New Project", "Open Program", "close"}) {
            QTest::addRow("%s, cancelled", action) << action << "取消" << false;
            QTest::addRow("%s, changes discarded", action) << action << "放弃修改" << true;
        }
        QTest::newRow("close, program saved first") << "close"
                                                    << "保存程序" << true;
    }

    void discardingAsksFirst()
    {
        QFETCH(QString, action);
        QFETCH(QString, answer);
        QFETCH(bool, proceeds);
        MainWindow window;
        openPair(window);
        window.show();
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        QTemporaryDir out;
        DialogAnswerer answerer;
        // Open Program's row queues a file-dialog answer ahead of the question, and every row must
        // use all of its answers.
        if (action == QLatin1String("Open Program"))
            answerer.answerFileDialog(m_files.program());
        answerer.answerQuestion(answer);
        // 保存程序 accepts the proposed name inside a temporary folder, then acknowledges the message
        // box after the save.
        if (answer == QStringLiteral("保存程序"))
            answerer.acceptProposalIn(out.path()).answerMessageBox();
        if (action == QLatin1String("New Project"))
            clickButton(&window, "pushButton_NewProject");
        else if (action == QLatin1String("Open Program"))
            clickButton(&window, "pushButton_OpenProgram");
        else
            window.close();
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts().first(), closedPrompt.arg(1));
        // A window that closes is no longer visible. For the other actions, the state stays
        // "AllIsOpen" when the action was cancelled, and also after New Project, but not after
        // Open Program has gone ahead.
        if (action == QLatin1String("close"))
            QCOMPARE(window.isVisible(), !proceeds);
        else
            QCOMPARE(g_openState == QLatin1String("AllIsOpen"),
                     !proceeds || action == "New Project");
        // A cancelled action leaves the typed 4000 in place.
        if (!proceeds)
            QCOMPARE(textOf(window, 1), QStringLiteral("4000"));
    }

    // 4000 and then 3000 end on the loaded value, so nothing is unsaved. New Project, Open Program
    // and close all go ahead without any message box.
    void withNothingChangedNothingIsAsked()
    {
        MainWindow window;
        openPair(window);
        window.show();
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        typeInto(editorOf(window, 1), QStringLiteral("3000")); // back as it was
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.program());
        clickButton(&window, "pushButton_NewProject");
        clickButton(&window, "pushButton_OpenProgram");
        QVERIFY(window.close());
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(answerer.messageBoxes().isEmpty());
    }

    // The typed 4000 is not in motor.bin. Auto Program therefore first asks, naming the image's
    // native path and a CRC16, and answering 取消 starts nothing.
    void autoProgramAsksBeforeFlashingAnOlderFile()
    {
        MainWindow window;
        openPair(window);
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        const QStringList log = logLines(&window);
        DialogAnswerer answerer;
        answerer.answerQuestion(QStringLiteral("取消"));
        clickButton(&window, "pushButton_AutoProgram");
        VERIFY_ALL_ANSWERED(answerer);
        const QString question = answerer.messageTexts().first();
        QVERIFY2(question.contains(QDir::toNativeSeparators(m_files.program())),
                 qPrintable(question));
        QVERIFY(question.contains(QStringLiteral("CRC16: 0x")));
        QCOMPARE(logLines(&window), log); // nothing started

        // Once the program is saved with the values, it is flashed without a question.
        QTemporaryDir out;
        // Once saved, the program carries the values. The next Auto Program asks nothing, with no
        // answers queued, and logs the saved path.
        DialogAnswerer saving;
        saving.acceptProposalIn(out.path()).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(saving);
        DialogAnswerer flashing;
        clickButton(&window, "pushButton_AutoProgram");
        VERIFY_ALL_ANSWERED(flashing);
        QVERIFY(flashing.messageBoxes().isEmpty());
        QVERIFY(logLines(&window)
                    .join(QLatin1Char('\n'))
                    .contains(QStringLiteral("开始烧写程序文件 ") + window.savedProgramPath()));
    }

    void buttonsHaveShortcutsAndTooltips_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QKeySequence>("shortcut");
        QTest::newRow("Open Program")
            << "pushButton_OpenProgram" << QKeySequence(QStringLiteral("Ctrl+O"));
        QTest::newRow("Open Config")
            << "pushButton_OpenConfig" << QKeySequence(QStringLiteral("Ctrl+Shift+O"));
        QTest::newRow("Save Config")
            << "pushButton_SaveConfig" << QKeySequence(QStringLiteral("Ctrl+S"));
        QTest::newRow("Save Program")
            << "pushButton_SaveProgram" << QKeySequence(QStringLiteral("Ctrl+Shift+S"));
    }

    void buttonsHaveShortcutsAndTooltips()
    {
        QFETCH(QString, button);
        QFETCH(QKeySequence, shortcut);
        MainWindow window;
        openPair(window);
        showActive(window);
        auto *pushButton = window.findChild<QPushButton *>(button);
        QVERIFY(!pushButton->toolTip().isEmpty());
        // The shortcut opens the button's file dialog, in the project's folder.
        DialogAnswerer answerer;
        // Cancelling the dialog is enough, since only its folder is checked. QTRY is needed
        // because the shortcut clicks the button a moment after the key arrives.
        answerer.cancelFileDialog();
        QTest::keySequence(&window, shortcut);
        QTRY_VERIFY(answerer.allAnswered()); // a shortcut clicks the button a moment later
        VERIFY_ALL_ANSWERED(answerer);
        // m_files.path of an empty name is the fixture's folder, the one that holds the opened
        // pair.
        QCOMPARE(QDir(answerer.fileDialogs().first().directory), QDir(m_files.path(QString())));
        // Enter on the focused button presses it too.
        DialogAnswerer again;
        again.cancelFileDialog();
        pushButton->setFocus();
        // Return on the focused button opens the same dialog, which is cancelled again.
        QTest::keyClick(pushButton, Qt::Key_Return);
        QTRY_VERIFY(again.allAnswered());
        VERIFY_ALL_ANSWERED(again);
    }
};

QTEST_MAIN(ChangeTrackingTest)
#include "tst_changetracking.moc"
