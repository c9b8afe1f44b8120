// The window from the keyboard: the search's Enter, F3, Shift+F3 and Escape and its address
// rules, Up, Down and Escape in the fields, undo showing what it changes, and the filters a
// new pair clears.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "editor/editorpages.h"
#include "editor/searchbar.h"
#include "project/projectmodel.h"

#include "savingfixture.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QUndoStack>

namespace {

QLineEdit *searchField(const MainWindow &window)
{
    return window.searchBar()->findChild<QLineEdit *>(QStringLiteral("lineEdit_Search"));
}

QAbstractButton *onlyChangedBox(const MainWindow &window)
{
    return window.searchBar()->findChild<QAbstractButton *>(QStringLiteral("checkBox_OnlyChanged"));
}

bool rowShown(QWidget *editor)
{
    return editor->parentWidget()->isVisibleTo(editor->parentWidget()->parentWidget());
}

// Which parameter's editor has the focus; -1 for none.
int focusedParameter(const MainWindow &window)
{
    for (int index = 0; index < window.model()->paramCount(); ++index) {
        if (window.editor()->editorsOf(index).contains(QApplication::focusWidget()))
            return index;
    }
    return -1;
}

// Whether the editor lies inside what its page's scroll area shows.
bool inView(QWidget *editor)
{
    QWidget *parent = editor->parentWidget();
    while (parent && !qobject_cast<QScrollArea *>(parent))
        parent = parent->parentWidget();
    auto *area = qobject_cast<QScrollArea *>(parent);
    const QRect rect(editor->mapTo(area->viewport(), QPoint(0, 0)), editor->size());
    return area->viewport()->rect().contains(rect);
}

// A parameter file of many rows on one tab, to scroll.
QByteArray longConfig(int rows)
{
    QByteArray text = "[common]\nparams_count=" + QByteArray::number(rows) +
                      "\nbase_addr=0x08000000\ntabs=长\ntab1param=";
    for (int i = 1; i <= rows; ++i)
        text += QByteArray::number(i) + (i < rows ? "," : "\n");
    for (int i = 1; i <= rows; ++i)
        text += "[param" + QByteArray::number(i) + "]\nvar=v" + QByteArray::number(i) + " 0x" +
                QByteArray::number(0x08000000 + i * 2, 16) + "\nname=参数" + QByteArray::number(i) +
                "\ntype=uint16_t\nsizeof=2\nvalue=" + QByteArray::number(i) + "\n";
    return text;
}

} // namespace

class KeyboardTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

    void openShown(MainWindow &window)
    {
        QVERIFY(::openPair(&window, m_files.program(), m_files.config()));
        QVERIFY(window.projectLoaded());
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }

    void search(MainWindow &window, const QString &query)
    {
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(QApplication::focusWidget(), searchField(window));
        QTest::keyClicks(searchField(window), query);
    }

private slots:
    // A line edit's clear button fades through an animation that has no parent and deletes
    // itself when it stops: let the last ones stop, or the leak checker counts them.
    void cleanupTestCase() { QTest::qWait(300); }

    // The template's parameters: 运行模式 at 0x08007C00 (1 byte), 最高转速 at 0x08007C04
    // (2), 过流阈值 at 0x08007C08 (4), 故障屏蔽 at 0x08007C0C (4).
    void addressesAreFoundByTheBytesThatHoldThem_data()
    {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QVector<int>>("found");
        QTest::newRow("an address inside a parameter's bytes") << "0x08007C0A" << QVector<int>{2};
        QTest::newRow("its last byte") << "0x08007c0b" << QVector<int>{2};
        QTest::newRow("one past a parameter's bytes") << "0x08007C06" << QVector<int>{};
        QTest::newRow("its first byte without the leading zeros") << "0x8007c0c" << QVector<int>{3};
        QTest::newRow("a 0x prefix of every address") << "0x08007c0" << QVector<int>{0, 1, 2, 3};
        QTest::newRow("one digit matches no address") << "8" << QVector<int>{};
        QTest::newRow("three digits match no address") << "c0c" << QVector<int>{};
        QTest::newRow("four digits inside an address") << "7C0C" << QVector<int>{3};
        QTest::newRow("every digit of an address") << "08007c04" << QVector<int>{1};
        QTest::newRow("a name still matches") << "rpm" << QVector<int>{1};
    }

    void addressesAreFoundByTheBytesThatHoldThem()
    {
        QFETCH(QString, query);
        QFETCH(QVector<int>, found);
        MainWindow window;
        openShown(window);
        search(window, query);
        for (int index = 0; index < 4; ++index)
            QCOMPARE(rowShown(editorOf(window, index)), found.contains(index));
    }

    // Enter goes to the first match, F3 to the next and Shift+F3 to the previous, across
    // tabs and round the end; Escape clears the search and gives the focus back.
    void enterAndF3GoFromMatchToMatch()
    {
        MainWindow window;
        openShown(window);
        QWidget *speed = editorOf(window, 1);
        speed->setFocus();
        search(window, QStringLiteral("0x08007c0")); // every row
        QTabWidget *tabs = window.form()->tabWidget;

        QTest::keyClick(searchField(window), Qt::Key_Return);
        QCOMPARE(focusedParameter(window), 0);
        QCOMPARE(tabs->currentIndex(), 0);
        const QVector<QPair<Qt::KeyboardModifiers, int>> steps{
            {Qt::NoModifier, 1},    {Qt::NoModifier, 2},    {Qt::NoModifier, 3},
            {Qt::NoModifier, 0},    {Qt::ShiftModifier, 3}, {Qt::ShiftModifier, 2},
            {Qt::ShiftModifier, 1},
        };
        for (const auto &step : steps) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3, step.first);
            QCOMPARE(focusedParameter(window), step.second);
            QCOMPARE(tabs->currentIndex(), step.second < 2 ? 0 : 1);
        }
        // A field reached so has its text selected, to be typed over.
        QCOMPARE(qobject_cast<QLineEdit *>(editorOf(window, 1))->selectedText(),
                 QStringLiteral("3000"));

        // Escape gives the focus back to where it was before the search field had it.
        tabs->setCurrentIndex(1);
        editorOf(window, 3)->setFocus();
        QCOMPARE(focusedParameter(window), 3);
        QTest::keyClick(&window, Qt::Key_F, Qt::ControlModifier);
        QTest::keyClick(searchField(window), Qt::Key_Escape);
        QVERIFY(searchField(window)->text().isEmpty());
        QCOMPARE(focusedParameter(window), 3);
        for (int index = 0; index < 4; ++index)
            QVERIFY(rowShown(editorOf(window, index)));
    }

    void aQueryWithoutMatchSaysSoAndKeepsTheTab()
    {
        MainWindow window;
        openShown(window);
        QTabWidget *tabs = window.form()->tabWidget;
        tabs->setCurrentIndex(1);
        search(window, QStringLiteral("zzzz"));
        QCOMPARE(tabs->currentIndex(), 1);
        QVERIFY(tabs->tabBar()->isTabEnabled(0) && tabs->tabBar()->isTabEnabled(1));
        QVERIFY(searchField(window)->styleSheet().contains(QLatin1String("background-color")));
        QCOMPARE(window.statusBar()->currentMessage(), QStringLiteral("没有匹配的参数"));
        QTest::keyClick(searchField(window), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), searchField(window));
        QCOMPARE(tabs->currentIndex(), 1);

        searchField(window)->selectAll();
        QTest::keyClicks(searchField(window), QStringLiteral("rpm"));
        QVERIFY(searchField(window)->styleSheet().isEmpty());
        QVERIFY(window.statusBar()->currentMessage().isEmpty());
    }

    // Up and Down go from field to field on the page, which keeps the focused one in view;
    // PageDown scrolls.
    void upAndDownGoFromFieldToField()
    {
        QVERIFY(writeFile(m_files.path(QStringLiteral("long.ini")), longConfig(40)));
        QVERIFY(writeFile(m_files.path(QStringLiteral("long.bin")), QByteArray(0x100, '\0')));
        MainWindow window;
        QVERIFY(::openPair(&window, m_files.path(QStringLiteral("long.bin")),
                           m_files.path(QStringLiteral("long.ini"))));
        window.resize(900, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        editorOf(window, 0)->setFocus();
        for (int index = 1; index < 40; ++index) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
            QCOMPARE(focusedParameter(window), index);
            QVERIFY2(inView(editorOf(window, index)), qPrintable(QString::number(index)));
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); // the last stays
        QCOMPARE(focusedParameter(window), 39);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(focusedParameter(window), 38);
        QCOMPARE(window.model()->changedCount(), 0); // moving changes no value

        auto *page = qobject_cast<QScrollArea *>(window.form()->tabWidget->widget(0));
        editorOf(window, 0)->setFocus();
        QCOMPARE(page->verticalScrollBar()->value(), 0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_PageDown);
        QVERIFY(page->verticalScrollBar()->value() > 0);
    }

    // Escape puts back the text from before the typing began and leaves no step behind.
    void escapeCancelsTheTypingInProgress()
    {
        MainWindow window;
        openShown(window);
        auto *speed = qobject_cast<QLineEdit *>(editorOf(window, 1));
        speed->setFocus();
        typeInto(speed, QStringLiteral("5000")); // one step, finished
        QCOMPARE(window.undoStack()->count(), 1);
        speed->selectAll();
        QTest::keyClicks(speed, QStringLiteral("4000"));
        QCOMPARE(window.model()->value(1), 4000u);
        QCOMPARE(window.undoStack()->count(), 2);

        QTest::keyClick(speed, Qt::Key_Escape);
        QCOMPARE(speed->text(), QStringLiteral("5000"));
        QCOMPARE(window.model()->value(1), 5000u);
        QCOMPARE(window.undoStack()->count(), 1);
        QVERIFY(!window.undoStack()->canRedo());
        QTest::keyClick(speed, Qt::Key_Escape); // nothing typed since: nothing to cancel
        QCOMPARE(window.undoStack()->count(), 1);
        QTest::keyClick(speed, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(speed->text(), QStringLiteral("3000"));
    }

    // Undo and redo bring the changed field's tab to the front and focus the field.
    void undoShowsWhatItChanges()
    {
        MainWindow window;
        openShown(window);
        QTabWidget *tabs = window.form()->tabWidget;
        editorOf(window, 1)->setFocus();
        typeInto(editorOf(window, 1), QStringLiteral("4000")); // first tab
        tabs->setCurrentIndex(1);
        editorOf(window, 2)->setFocus();
        QTest::keyClick(editorOf(window, 2), Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(window.model()->value(1), 3000u);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(focusedParameter(window), 1);

        tabs->setCurrentIndex(1);
        editorOf(window, 3)->setFocus();
        QTest::keyClick(editorOf(window, 3), Qt::Key_Y, Qt::ControlModifier);
        QCOMPARE(window.model()->value(1), 4000u);
        QCOMPARE(tabs->currentIndex(), 0);
        QCOMPARE(focusedParameter(window), 1);
    }

    // With 只看已修改, a row comes and goes with its change, and its tab with its rows.
    void onlyChangedFollowsUndoAndRedo()
    {
        MainWindow window;
        openShown(window);
        QTabBar *tabBar = window.form()->tabWidget->tabBar();
        editorOf(window, 1)->setFocus();
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        window.form()->tabWidget->setCurrentIndex(1);
        editorOf(window, 2)->setFocus();
        typeInto(editorOf(window, 2), QStringLiteral("2.5"));
        QTest::mouseClick(onlyChangedBox(window), Qt::LeftButton);
        onlyChangedBox(window)->setFocus();
        QVERIFY(!rowShown(editorOf(window, 0)) && !rowShown(editorOf(window, 3)));
        QVERIFY(tabBar->isTabEnabled(0) && tabBar->isTabEnabled(1));

        QTest::keyClick(onlyChangedBox(window), Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!rowShown(editorOf(window, 2)));
        QVERIFY(tabBar->isTabEnabled(0) && !tabBar->isTabEnabled(1));

        QTest::keyClick(onlyChangedBox(window), Qt::Key_Y, Qt::ControlModifier);
        QVERIFY(rowShown(editorOf(window, 2)));
        QVERIFY(tabBar->isTabEnabled(1));
        QCOMPARE(window.form()->tabWidget->currentIndex(), 1);
        QCOMPARE(focusedParameter(window), 2);
    }

    // A new pair opens unfiltered, on its first tab with every row.
    void loadingAPairClearsTheFilters()
    {
        MainWindow window;
        openShown(window);
        search(window, QStringLiteral("rpm"));
        onlyChangedBox(window)->click(); // nothing changed: no row left
        QVERIFY(!rowShown(editorOf(window, 1)));

        QVERIFY(::openPair(&window, m_files.program(), m_files.config()));
        QVERIFY(searchField(window)->text().isEmpty());
        QVERIFY(!onlyChangedBox(window)->isChecked());
        QTabBar *tabBar = window.form()->tabWidget->tabBar();
        QVERIFY(tabBar->isTabEnabled(0) && tabBar->isTabEnabled(1));
        // Rows built on a shown page appear once the event loop shows them.
        for (int index = 0; index < 4; ++index)
            QTRY_VERIFY(rowShown(editorOf(window, index)));
    }
};

QTEST_MAIN(KeyboardTest)
#include "tst_keyboard.moc"
