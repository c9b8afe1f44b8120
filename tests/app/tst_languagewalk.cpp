// The whole road of one use, walked in each language on the real window: start-up, both
// opens, an edit, the findings, a comparison, both saves, Auto Program and the questions.
// In English no text of ours is Chinese; in Chinese the texts are exactly as they were.
#include "app/findingsdialog.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "editor/editorpages.h"

#include "chinesetext.h"
#include "dialoganswerer.h"
#include "standinprogrammer.h"
#include "testfiles.h"
#include "windowdriver.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

// The template pair with its names, descriptions, titles and options in English, so that
// every Chinese character the window shows of it would be one of ours. The speed limit is
// 9000: out of its range, and not the 3000 the image holds, which the check finds.
QByteArray englishConfig()
{
    return readFile(sourcePath(QStringLiteral("Template/Torvane.ini")))
        .replace("运行参数|保护参数", "Run|Protection")
        .replace("上电后的运行模式", "Mode at power-up")
        .replace("运行模式", "Run mode")
        .replace("停止", "Stop")
        .replace("正转", "Forward")
        .replace("反转", "Reverse")
        .replace("最高转速", "Speed limit")
        .replace("单位 rpm", "In rpm")
        .replace("过流阈值", "Overcurrent")
        .replace("故障屏蔽", "Fault mask")
        .replace("value=3000", "value=9000");
}

// A text of the window in the language installed.
QString windowText(const char *source)
{
    return QCoreApplication::translate("MainWindow", source);
}

// Everything a user reads on the way, and where it was read.
struct Walk
{
    QStringList texts;
    QStringList buttons;      // the six buttons, on the templates
    QStringList prompts;      // message boxes and questions: title, text and buttons
    QStringList fileDialogs;  // title and name filters
    QStringList logAfterOpen; // the log once the pair is open
    QString windowTitle;
};

void addWidgetTexts(QWidget *widget, QStringList &texts)
{
    texts << widget->toolTip() << widget->statusTip() << widget->whatsThis();
    if (widget->isWindow())
        texts << widget->windowTitle();
    for (QAction *action : widget->actions())
        texts << action->text() << action->toolTip();
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        texts << button->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        texts << label->text();
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        texts << edit->placeholderText() << edit->text();
    if (auto *combo = qobject_cast<QComboBox *>(widget)) {
        // The language switch names each language in its own words.
        if (combo->objectName() != QLatin1String("comboBox_Language")) {
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        }
    }
    if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
        for (int i = 0; i < tabs->count(); ++i)
            texts << tabs->tabText(i) << tabs->tabToolTip(i);
    }
    if (auto *table = qobject_cast<QTableWidget *>(widget)) {
        for (int column = 0; column < table->columnCount(); ++column) {
            if (QTableWidgetItem *header = table->horizontalHeaderItem(column))
                texts << header->text();
            for (int row = 0; row < table->rowCount(); ++row) {
                if (QTableWidgetItem *item = table->item(row, column))
                    texts << item->text() << item->toolTip();
            }
        }
    }
    if (auto *log = qobject_cast<QTextBrowser *>(widget))
        texts << log->toPlainText();
    if (auto *bar = qobject_cast<QStatusBar *>(widget))
        texts << bar->currentMessage();
}

// The texts of a window or dialog and everything in it; the editor's pages only when
// asked, as the templates' own names are Chinese.
void addTexts(QWidget *root, QStringList &texts, bool withPages = true)
{
    const auto *pages = root->findChild<QTabWidget *>(QStringLiteral("tabWidget"));
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    for (QWidget *widget : widgets) {
        if (!withPages && pages && (widget == pages || pages->isAncestorOf(widget)))
            continue;
        addWidgetTexts(widget, texts);
    }
}

// Answers a message box with the button of that text, keeping what it showed.
std::function<void(QWidget *)> pressButton(Walk &walk, const QString &buttonText)
{
    return [&walk, buttonText](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        walk.prompts << box->windowTitle() << box->text();
        QAbstractButton *answer = nullptr;
        for (QAbstractButton *button : box->buttons()) {
            walk.prompts << button->text();
            if (button->text() == buttonText)
                answer = button;
        }
        addTexts(box, walk.texts);
        QVERIFY2(answer, qPrintable(buttonText));
        QMetaObject::invokeMethod(answer, "click", Qt::QueuedConnection);
    };
}

QString okText()
{
    return QCoreApplication::translate("QPlatformTheme", "OK");
}

// Keeps a dialog's texts, then closes it.
std::function<void(QWidget *)> readAndClose(Walk &walk)
{
    return [&walk](QWidget *dialog) {
        addTexts(dialog, walk.texts);
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    };
}

} // namespace

class LanguageWalkTest : public QObject
{
    Q_OBJECT

    StandinProgrammer m_programmer;
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void walkTheRoad(WindowLanguage language, Walk &walk)
    {
        QVERIFY(applyLanguage(language));
        const QString out = path(languageCode(language));
        QVERIFY(QDir(m_dir.path()).mkpath(out));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        addTexts(&window, walk.texts, false);
        walk.windowTitle = window.windowTitle();
        for (const char *name :
             {"pushButton_NewProject", "pushButton_OpenProgram", "pushButton_OpenConfig",
              "pushButton_SaveProgram", "pushButton_SaveConfig", "pushButton_AutoProgram"})
            walk.buttons << window.findChild<QPushButton *>(QLatin1String(name))->text();

        DialogAnswerer answerer;
        answerer.answerFileDialog(path(QStringLiteral("motor.bin")))
            .answerFileDialog(path(QStringLiteral("motor.ini")));
        clickButton(&window, "pushButton_OpenProgram");
        addTexts(&window, walk.texts);
        clickButton(&window, "pushButton_OpenConfig");
        QVERIFY(window.projectLoaded());
        walk.logAfterOpen = logLines(&window);
        addTexts(&window, walk.texts);

        // The findings, and a row's menu.
        clickButton(&window, "pushButton_Findings");
        QVERIFY(window.findingsDialog()->isVisible());
        addTexts(window.findingsDialog(), walk.texts);
        window.findingsDialog()->close();
        QWidget *speed = window.editor()->editorsOf(1).value(0);
        answerer.answerWith([&walk](QWidget *popup) {
            addTexts(popup, walk.texts);
            popup->close();
        });
        openMenuOf(speed);

        // An edit, brought into its range, then a comparison with another file.
        speed->setFocus();
        typeInto(speed, QStringLiteral("7000"));
        QCOMPARE(qobject_cast<QLineEdit *>(speed)->text(), QStringLiteral("6000"));
        addTexts(&window, walk.texts);
        answerer.answerFileDialog(path(QStringLiteral("other.ini"))).answerWith(readAndClose(walk));
        clickButton(&window, "pushButton_Compare");

        // Both saves, each with its prompt.
        answerer.acceptProposalIn(out).answerWith(pressButton(walk, okText()));
        clickButton(&window, "pushButton_SaveProgram");
        answerer.acceptProposalIn(out).answerWith(pressButton(walk, okText()));
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);

        // Another edit: Auto Program asks before flashing a file without it.
        typeInto(speed, QStringLiteral("5000"));
        answerer.answerWith(pressButton(walk, windowText("烧写此文件")));
        clickButton(&window, "pushButton_AutoProgram");
        QTRY_VERIFY_WITH_TIMEOUT(m_programmer.recordedArguments().has_value(), 30000);
        addTexts(&window, walk.texts);

        // New Project asks before the change is lost.
        answerer.answerWith(pressButton(walk, windowText("放弃修改")));
        clickButton(&window, "pushButton_NewProject");
        VERIFY_ALL_ANSWERED(answerer);
        addTexts(&window, walk.texts, false);
        for (const FileDialogRecord &dialog : answerer.fileDialogs())
            walk.fileDialogs << dialog.title << dialog.nameFilters;
        walk.texts << walk.prompts << walk.fileDialogs;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_programmer.install());
        QVERIFY(writeFile(path(QStringLiteral("motor.ini")), englishConfig()));
        QVERIFY(writeFile(path(QStringLiteral("other.ini")),
                          englishConfig().replace("value=9000", "value=4000")));
        QVERIFY(writeFile(path(QStringLiteral("motor.bin")),
                          readFile(sourcePath(QStringLiteral("Template/Torvane.bin")))));
    }

    void inEnglishNoTextOfOursIsChinese()
    {
        Walk walk;
        walkTheRoad(WindowLanguage::English, walk);
        if (QTest::currentTestFailed())
            return;
        QStringList found;
        for (const QString &text : qAsConst(walk.texts)) {
            if (hasChinese(text))
                found << text;
        }
        found.removeDuplicates();
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QStringLiteral("\n---\n"))));
        QCOMPARE(walk.buttons, QStringList({"New\nProject", "Open\nProgram", "Open\nConfig",
                                            "Save\nProgram", "Save\nConfig", "Auto\nProgram"}));
        QVERIFY(walk.prompts.contains(QStringLiteral("<p style='line-height:30px'>Saved</p>")));
        QVERIFY(walk.prompts.contains(QStringLiteral("OK")));
        const QString program = QDir::toNativeSeparators(path(QStringLiteral("motor.bin")));
        QCOMPARE(walk.logAfterOpen.mid(0, 2),
                 QStringList({QStringLiteral("Program file chosen ") + program,
                              QStringLiteral("Open the parameter file")}));
    }

    // The texts the window always had, byte for byte; Qt's own are Chinese too, though
    // the locale is not.
    void inChineseTheTextsAreAsTheyWere()
    {
        Walk walk;
        walkTheRoad(WindowLanguage::Chinese, walk);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(walk.windowTitle, QStringLiteral("Torvane 1.0"));
        QCOMPARE(walk.buttons, QStringList({"新建\n项目", "打开\n程序", "打开\n参数", "保存\n程序",
                                            "保存\n参数", "立即\n烧写"}));
        const QString program = QDir::toNativeSeparators(path(QStringLiteral("motor.bin")));
        const QString config = QDir::toNativeSeparators(path(QStringLiteral("motor.ini")));
        QCOMPARE(walk.logAfterOpen.mid(0, 6),
                 QStringList(
                     {QStringLiteral("已选择程序文件 ") + program, QStringLiteral("请打开参数文件"),
                      QStringLiteral("打开参数文件 ") + config, QStringLiteral("芯片型号 MC-DEMO"),
                      QStringLiteral("打开程序文件 ") + program,
                      QStringLiteral("程序文件CRC16: 0xacf1")}));
        QCOMPARE(walk.prompts.count(QStringLiteral("<p style='line-height:30px'>保存成功</p>")), 2);
        QCOMPARE(walk.prompts.count(QStringLiteral("提示")), 4);
        QVERIFY(walk.prompts.contains(QStringLiteral("确定")));
        QVERIFY(walk.fileDialogs.contains(QStringLiteral("保存 bin 文件... 【】")));
        QVERIFY(walk.fileDialogs.contains(QStringLiteral("保存 ini 文件... 【】")));
        QVERIFY(walk.fileDialogs.contains(QStringLiteral("bin file(*.bin)")));
        QVERIFY(walk.fileDialogs.contains(QStringLiteral("config file(*.ini)")));
    }
};

QTEST_MAIN(LanguageWalkTest)
#include "tst_languagewalk.moc"
