// The fixed form of the main window: its widgets, texts and how it shares out space.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "editor/editorpages.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSpacerItem>
#include <QSplitter>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QWindow>

class MainWindowFormTest : public QObject
{
    Q_OBJECT

private slots:
    void windowTitleAndSize()
    {
        MainWindow window;
        window.show();
        // Waiting until the window is exposed makes the native window exist, so its title and its
        // laid-out size can be read.
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // The title carries the marker of unsaved values, and its placeholder, only while
        // there are some.
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0"));
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Torvane 1.0"));
        // Changing the first editor on page 1 leaves an unsaved value.
        qobject_cast<QLineEdit *>(window.editor()->editorsOf(1).value(0))
            ->setText(QStringLiteral("4000"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0[*]"));
        // QWidget keeps the "[*]" placeholder in windowTitle(), while the native window shows "*"
        // in its place because the window is marked modified.
        QCOMPARE(window.windowHandle()->title(), QStringLiteral("Torvane 1.0*"));
        QCOMPARE(window.size(), QSize(1280, 800));
        QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
        // Adds 10 pixels above and below any label that is a direct child of a message box.
        QCOMPARE(window.styleSheet(),
                 QStringLiteral("QMessageBox > QLabel {margin-top:10px; margin-bottom:10px;}"));
    }

    void buttonsStandInThreeGroups()
    {
        MainWindow window;
        const QHBoxLayout *row = window.form()->horizontalLayout_2;
        // Buttons in order, with a fixed 20-pixel gap between the groups.
        const QStringList expected = {QStringLiteral("pushButton_NewProject"),
                                      QString(),
                                      QStringLiteral("pushButton_OpenProgram"),
                                      QStringLiteral("pushButton_OpenConfig"),
                                      QString(),
                                      QStringLiteral("pushButton_SaveProgram"),
                                      QStringLiteral("pushButton_SaveConfig"),
                                      QString(),
                                      QStringLiteral("pushButton_AutoProgram")};
        // Six buttons and three gaps make nine items.
        QCOMPARE(row->count(), expected.size());
        for (int i = 0; i < row->count(); ++i) {
            QLayoutItem *item = row->itemAt(i);
            // An empty entry marks a spacer; for example, index 1 must be the gap between New
            // Project and Open Program.
            if (expected.at(i).isEmpty()) {
                QSpacerItem *gap = item->spacerItem();
                QVERIFY2(gap, qPrintable(QString::number(i)));
                QCOMPARE(gap->sizeHint(), QSize(20, 20));
                // A fixed horizontal policy keeps each gap at 20 pixels when the row gets wider.
                QCOMPARE(gap->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
            } else {
                QVERIFY(item->widget());
                QCOMPARE(item->widget()->objectName(), expected.at(i));
            }
        }
    }

    void buttonTextsAndIcons_data()
    {
        // Each row pairs a button's object name with its Chinese text, split into two lines by a
        // newline.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::newRow("new project") << "pushButton_NewProject"
                                     << "新建\n项目";
        QTest::newRow("open program") << "pushButton_OpenProgram"
                                      << "打开\n程序";
        QTest::newRow("open config") << "pushButton_OpenConfig"
                                     << "打开\n参数";
        QTest::newRow("save program") << "pushButton_SaveProgram"
                                      << "保存\n程序";
        QTest::newRow("save config") << "pushButton_SaveConfig"
                                     << "保存\n参数";
        QTest::newRow("auto program") << "pushButton_AutoProgram"
                                      << "立即\n烧写";
    }

    void buttonTextsAndIcons()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        MainWindow window;
        auto *button = window.findChild<QPushButton *>(name);
        QVERIFY(button);
        QCOMPARE(button->text(), text);
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QCOMPARE(button->minimumSize(), QSize(60, 60));
        QVERIFY(!button->icon().isNull());
        // A null pixmap at 32 by 32 would mean the icon has no image at that size, which an icon
        // that is merely not null does not rule out.
        QVERIFY(!button->icon().pixmap(32, 32).isNull());
        QCOMPARE(button->styleSheet(), QStringLiteral("font: 9pt \"微软雅黑\";"));
    }

    // The log starts 100 pixels high, below the editor in a splitter that can make it taller.
    void logViewStartsAt100PixelsAndCanGrow()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const QTextBrowser *log = window.form()->textBrowser;
        QCOMPARE(log->objectName(), QStringLiteral("textBrowser"));
        QCOMPARE(log->minimumHeight(), 100);
        QCOMPARE(log->height(), 100);
        QCOMPARE(log->frameShape(), QFrame::Box);
        QVERIFY(log->isReadOnly());

        auto *splitter = window.findChild<QSplitter *>(QStringLiteral("splitter_EditorLog"));
        QVERIFY(splitter);
        // Pane 0 holds the middle part with the editor, and pane 1 the bottom part with the log.
        QCOMPARE(splitter->widget(0), window.form()->__02verticalWidgetMid);
        QCOMPARE(splitter->widget(1), window.form()->__03verticalWidgetBottom);
        const QList<int> sizes = splitter->sizes();
        // Moves 100 pixels from the upper pane to the lower one; the log takes all of them, going
        // from 100 to 200.
        splitter->setSizes({sizes.at(0) - 100, sizes.at(1) + 100});
        // QTRY_COMPARE retries while events are processed, as the new sizes reach the log through
        // its layout.
        QTRY_COMPARE(log->height(), 200);
    }

    void freshFormHasAnEmptyTabWidget()
    {
        // The form alone, without the window's start-up load of the templates.
        QMainWindow window;
        MainWindowForm form;
        form.setupUi(&window);
        // With no tabs, QTabWidget reports the current index as -1.
        QCOMPARE(form.tabWidget->count(), 0);
        QCOMPARE(form.tabWidget->currentIndex(), -1);
        QCOMPARE(window.centralWidget(), form.mainWidget);
        QVERIFY(!window.menuWidget());
        QCOMPARE(form.widgetBanner->minimumSize(), QSize(500, 80));
    }

    void resizingGivesHeightToTabsAndWidthToTheGap()
    {
        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        const MainWindowForm *form = window.form();
        // Maps a widget's top-left corner into window coordinates, so the rects of widgets in
        // different nested layouts can be compared.
        auto geometryIn = [&](QWidget *widget) {
            return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
        };
        const QRect tabsBefore = geometryIn(form->tabWidget);
        const QRect bannerBefore = geometryIn(form->widgetBanner);
        const QRect lastButtonBefore = geometryIn(form->pushButton_AutoProgram);
        const QRect logBefore = geometryIn(form->textBrowser);

        window.resize(window.width() + 200, window.height() + 150);
        // All 150 extra pixels of height go to the tab widget while the log stays at 100; QTRY
        // waits for the resize to be laid out.
        QTRY_COMPARE(geometryIn(form->tabWidget).height(), tabsBefore.height() + 150);
        QCOMPARE(geometryIn(form->textBrowser).height(), 100);
        QCOMPARE(logBefore.height(), 100);
        // The last button keeps both its place and its size, so the extra width does not reach the
        // button row.
        QCOMPARE(geometryIn(form->pushButton_AutoProgram), lastButtonBefore);
        QCOMPARE(geometryIn(form->widgetBanner).width(), bannerBefore.width());
        // The banner keeps its width and moves right by 200, staying flush with the window's right
        // edge.
        QCOMPARE(geometryIn(form->widgetBanner).right(), bannerBefore.right() + 200);
        // QRect::right is left plus width minus one, so if the window went from 1280 to 1480 wide,
        // the banner's right is 1479.
        QCOMPARE(geometryIn(form->widgetBanner).right(), window.width() - 1);
    }
};

// QTEST_MAIN generates main with the application object; the moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(MainWindowFormTest)
#include "tst_mainwindowform.moc"
