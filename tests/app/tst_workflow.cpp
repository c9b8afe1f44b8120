// Choosing and loading a pair of files on the real window: New Project, Open Program,
// Open Config, and the open state that guides the user through the pair.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"

#include "dialoganswerer.h"
#include "projectfixture.h"
#include "prompttext.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// Shown when Open Program is pressed while a program is open and the pair still awaits its
// parameter file.
const QString programPrompt =
    promptParagraph(QStringLiteral("程序文件已打开, 接下来请打开参数文件"));
// The counterpart for Open Config while a parameter file awaits its program.
const QString configPrompt =
    promptParagraph(QStringLiteral("参数文件已打开, 接下来请打开程序文件"));
// Shown when a parameter's address lies below the base address or past the image.
const QString addressPrompt = promptParagraph(QStringLiteral("地址设置错误，超出文件范围"));

// The tests expect 2 tabs once the templates or a full pair are loaded and 0 while a pair is half
// chosen.
int pageCount(const MainWindow &window)
{
    return window.form()->tabWidget->count();
}

} // namespace

// Every window starts on the templates in state "AllIsOpen" with startNewPair set; g_openState is
// a global that the tests read and reach() may clear.
class WorkflowTest : public QObject
{
    Q_OBJECT

    ProjectFixture m_files;

    // Brings the window from its start on the templates to an open state and flag.
    bool reach(MainWindow &window, const QString &state, bool startNewPair)
    {
        // reach returns a bool for the slot to QVERIFY, since QVERIFY itself only works in
        // functions returning void.
        DialogAnswerer answerer;
        if (state.isEmpty()) {
            g_openState.clear(); // as after a start without templates
        } else if (state == QLatin1String("ProgramIsOpen")) {
            answerer.answerFileDialog(m_files.goodProgram());
            clickButton(&window, "pushButton_OpenProgram");
            if (startNewPair) { // a completion that fails
                // The bad-count parameter file is refused, so the program stays open but
                // startNewPair is set again.
                answerer.answerFileDialog(m_files.badCountConfig()).answerMessageBox();
                clickButton(&window, "pushButton_OpenConfig");
            }
        } else if (state == QLatin1String("ConfigIsOpen")) {
            answerer.answerFileDialog(m_files.goodConfig());
            clickButton(&window, "pushButton_OpenConfig");
            if (startNewPair) {
                // Likewise the short program fails to complete the pair, leaving "ConfigIsOpen"
                // with startNewPair set.
                answerer.answerFileDialog(m_files.shortProgram()).answerMessageBox();
                clickButton(&window, "pushButton_OpenProgram");
            }
        }
        // True only when every queued answer was used, nothing unexpected came, and both state and
        // flag match the request.
        return answerer.allAnswered() && answerer.errors().isEmpty() && g_openState == state &&
               window.startNewPair() == startNewPair;
    }

private slots:
    void startsOnTheTemplates()
    {
        MainWindow window;
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(window.startNewPair());
        QVERIFY(window.isNewProject());
        QVERIFY(window.projectLoaded());
        QCOMPARE(pageCount(window), 2);
        // The start loads the template pair beside the application and logs four lines: the new
        // parameter file, its chip model, the new image and its CRC16.
        QCOMPARE(window.configPath(),
                 window.applicationDir() + QStringLiteral("/Template/Torvane.ini"));
        QCOMPARE(
            logLines(&window),
            QStringList({QStringLiteral("新建参数文件"), QStringLiteral("芯片型号 MC-DEMO"),
                         QStringLiteral("新建程序文件"), QStringLiteral("程序文件CRC16: 0xacf1")}));
    }

    // Columns: starting state and flag, the button pressed, the expected refusal prompt, then the
    // state, flag and tab count afterwards.
    void openStateTable_data()
    {
        QTest::addColumn<QString>("state");
        QTest::addColumn<bool>("startNewPair");
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("prompt"); // empty: a file is picked
        QTest::addColumn<QString>("newState");
        QTest::addColumn<bool>("newStartNewPair");
        QTest::addColumn<int>("pages");

        const QString program = QStringLiteral("pushButton_OpenProgram");
        const QString config = QStringLiteral("pushButton_OpenConfig");
        const QString none;
        // With startNewPair set, either button starts a new pair; with it clear, the missing
        // file's button completes the pair and the other is refused; after a failed completion the
        // missing file's button starts a new pair and the open file's is still refused.
        QTest::newRow("empty: Open Program starts a pair")
            << "" << true << program << none << "ProgramIsOpen" << false << 0;
        QTest::newRow("empty: Open Config starts a pair")
            << "" << true << config << none << "ConfigIsOpen" << false << 0;
        QTest::newRow("all open: Open Program starts a pair")
            << "AllIsOpen" << true << program << none << "ProgramIsOpen" << false << 0;
        QTest::newRow("all open: Open Config starts a pair")
            << "AllIsOpen" << true << config << none << "ConfigIsOpen" << false << 0;
        QTest::newRow("program open: Open Program is refused")
            << "ProgramIsOpen" << false << program << programPrompt << "ProgramIsOpen" << false
            << 0;
        QTest::newRow("program open: Open Config completes the pair")
            << "ProgramIsOpen" << false << config << none << "AllIsOpen" << true << 2;
        QTest::newRow("program open after a failure: Open Program is refused")
            << "ProgramIsOpen" << true << program << programPrompt << "ProgramIsOpen" << true << 0;
        QTest::newRow("program open after a failure: Open Config starts a pair")
            << "ProgramIsOpen" << true << config << none << "ConfigIsOpen" << false << 0;
        QTest::newRow("config open: Open Program completes the pair")
            << "ConfigIsOpen" << false << program << none << "AllIsOpen" << true << 2;
        QTest::newRow("config open: Open Config is refused")
            << "ConfigIsOpen" << false << config << configPrompt << "ConfigIsOpen" << false << 0;
        QTest::newRow("config open after a failure: Open Program starts a pair")
            << "ConfigIsOpen" << true << program << none << "ProgramIsOpen" << false << 0;
        QTest::newRow("config open after a failure: Open Config is refused")
            << "ConfigIsOpen" << true << config << configPrompt << "ConfigIsOpen" << true << 0;
    }

    void openStateTable()
    {
        QFETCH(QString, state);
        QFETCH(bool, startNewPair);
        QFETCH(QString, button);
        QFETCH(QString, prompt);
        QFETCH(QString, newState);
        QFETCH(bool, newStartNewPair);
        QFETCH(int, pages);

        MainWindow window;
        QVERIFY(reach(window, state, startNewPair));
        const QStringList logBefore = logLines(&window);

        DialogAnswerer answerer;
        const bool isProgram = button == QLatin1String("pushButton_OpenProgram");
        // An empty prompt means the press reaches a file dialog, answered with the matching good
        // file; otherwise only the refusal box is queued.
        if (prompt.isEmpty())
            answerer.answerFileDialog(isProgram ? m_files.goodProgram() : m_files.goodConfig());
        else
            answerer.answerMessageBox();
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);

        QCOMPARE(answerer.messageTexts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
        QCOMPARE(g_openState, newState);
        QCOMPARE(window.startNewPair(), newStartNewPair);
        QCOMPARE(pageCount(window), pages);
        if (!prompt.isEmpty()) {
            // A refused press must leave the log exactly as it was.
            QCOMPARE(logLines(&window), logBefore);
            return;
        }
        // Any accepted file leaves the templates behind and leaves no saved program path.
        QVERIFY(!window.isNewProject());
        QVERIFY(window.savedProgramPath().isEmpty());
        if (newState == QLatin1String("AllIsOpen")) {
            QVERIFY(window.projectLoaded());
            return;
        }
        // The first file of a new pair: the log holds exactly its two lines.
        const QString path =
            QDir::toNativeSeparators(isProgram ? m_files.goodProgram() : m_files.goodConfig());
        QCOMPARE(logLines(&window), isProgram
                                        ? QStringList({QStringLiteral("已选择程序文件 ") + path,
                                                       QStringLiteral("请打开参数文件")})
                                        : QStringList({QStringLiteral("已选择参数文件 ") + path,
                                                       QStringLiteral("请打开程序文件")}));
    }

    void completingThePairLogsBothFiles()
    {
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.goodProgram()).answerFileDialog(m_files.goodConfig());
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        const QString program = QDir::toNativeSeparators(m_files.goodProgram());
        const QString config = QDir::toNativeSeparators(m_files.goodConfig());
        // Though the program was picked first, the log shows the parameter file opened before the
        // image once the pair completes.
        QCOMPARE(logLines(&window),
                 QStringList(
                     {QStringLiteral("已选择程序文件 ") + program, QStringLiteral("请打开参数文件"),
                      QStringLiteral("打开参数文件 ") + config, QStringLiteral("芯片型号 MC-DEMO"),
                      QStringLiteral("打开程序文件 ") + program,
                      QStringLiteral("程序文件CRC16: 0xacf1")}));
        QCOMPARE(window.configPath(), config);
        QCOMPARE(window.programPath(), program);
    }

    void cancellingADialogChangesNothing_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Open Program") << "pushButton_OpenProgram";
        QTest::newRow("Open Config") << "pushButton_OpenConfig";
    }

    void cancellingADialogChangesNothing()
    {
        QFETCH(QString, button);
        MainWindow window;
        // Log and paths are copied before the click; a cancelled dialog must leave them, the
        // templates and the state as they were.
        const QStringList log = logLines(&window);
        const QString config = window.configPath();
        const QString program = window.programPath();
        DialogAnswerer answerer;
        answerer.cancelFileDialog();
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(logLines(&window), log);
        QCOMPARE(pageCount(window), 2);
        QCOMPARE(window.configPath(), config);
        QCOMPARE(window.programPath(), program);
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(window.startNewPair());
        QVERIFY(window.isNewProject());
        QVERIFY(window.projectLoaded());
    }

    void newProjectReloadsTheTemplatesFromAHalfChosenPair()
    {
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.goodProgram());
        clickButton(&window, "pushButton_OpenProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(g_openState, QStringLiteral("ProgramIsOpen"));
        // From a half-chosen pair New Project returns to the templates and "AllIsOpen", and the
        // log begins anew with the new parameter file line.
        clickButton(&window, "pushButton_NewProject");
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(window.startNewPair());
        QVERIFY(window.isNewProject());
        QCOMPARE(pageCount(window), 2);
        QCOMPARE(logLines(&window).first(), QStringLiteral("新建参数文件"));
    }

    void rangeCheckActsOnTheLineEdit()
    {
        MainWindow window;
        auto *speed = qobject_cast<QLineEdit *>(editorOf(window, 1));
        QVERIFY(speed);
        // 7000 is above the speed's bound and becomes 6000; "0x20" is read as hex 32, below the
        // lower bound, and becomes 100.
        typeInto(speed, QStringLiteral("7000"));
        QCOMPARE(speed->text(), QStringLiteral("6000"));
        typeInto(speed, QStringLiteral("0x20"));
        QCOMPARE(speed->text(), QStringLiteral("100"));
    }

    // The second file completes the pair only when the two fit: a parameter file whose count
    // is no count, or parameters beyond the image, are refused with their prompt, and the
    // pair stays half chosen.
    void aPairIsCheckedAsItCompletes_data()
    {
        QTest::addColumn<bool>("configFirst");
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<QByteArray>("image");
        QTest::addColumn<QString>("prompt"); // empty: the pair loads
        QTest::addColumn<QString>("lastLine");
        // One uint32_t parameter with base 0x1000 against a 16-byte image; only the var line added
        // per row varies.
        const QByteArray common =
            "[common]\nparams_count=1\nbase_addr=0x1000\ntabs=A\ntab1param=1\n"
            "[param1]\ntype=uint32_t\nsizeof=4\n";
        const QByteArray sixteen(16, '\0');
        const QByteArray templateConfig =
            readFile(sourcePath(QStringLiteral("Template/Torvane.ini")));
        const QByteArray templateImage =
            readFile(sourcePath(QStringLiteral("Template/Torvane.bin")));
        // 0x1010 - 0x1000 = 16, equal to the image size, loads; 0x1011 gives 17 and is refused;
        // 0xFFF lies below the base.
        QTest::newRow("an offset equal to the size passes") << true << common + "var=a 0x1010\n"
                                                            << sixteen << ""
                                                            << "";
        QTest::newRow("one byte further is refused") << true << common + "var=a 0x1011\n"
                                                     << sixteen << addressPrompt << "";
        QTest::newRow("an address below the base is refused") << true << common + "var=a 0xFFF\n"
                                                              << sixteen << addressPrompt << "";
        // With no parameters an empty image loads, and its CRC16 is logged as 0x0000.
        QTest::newRow("an empty image with no parameters loads")
            << true << QByteArray("[common]\nparams_count=0\n") << QByteArray() << ""
            << "程序文件CRC16: 0x0000";
        // The template's parameters do not fit into a 16-byte image.
        QTest::newRow("the program picked last is too short for the parameters")
            << true << templateConfig << QByteArray(16, '\xff') << addressPrompt << "";
        // The program is picked first here, so the count 0x80000000, which is 2^31, arrives with
        // the completing file.
        QTest::newRow("the parameter file picked last has a count of 2^31")
            << false << QByteArray("[common]\nparams_count=0x80000000\ntabs=A\n") << templateImage
            << promptParagraph(QStringLiteral("param_count配置错误，ini文件不完整")) << "";
    }

    void aPairIsCheckedAsItCompletes()
    {
        QFETCH(bool, configFirst);
        QFETCH(QByteArray, config);
        QFETCH(QByteArray, image);
        QFETCH(QString, prompt);
        QFETCH(QString, lastLine);
        const QString configPath = m_files.path(QStringLiteral("bounds.ini"));
        const QString programPath = m_files.path(QStringLiteral("bounds.bin"));
        QVERIFY(writeFile(configPath, config));
        QVERIFY(writeFile(programPath, image));

        MainWindow window;
        DialogAnswerer answerer;
        // The first and second picks follow configFirst; a message box is queued only when a
        // refusal is expected.
        answerer.answerFileDialog(configFirst ? configPath : programPath)
            .answerFileDialog(configFirst ? programPath : configPath);
        if (!prompt.isEmpty())
            answerer.answerMessageBox();
        clickButton(&window, configFirst ? "pushButton_OpenConfig" : "pushButton_OpenProgram");
        clickButton(&window, configFirst ? "pushButton_OpenProgram" : "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(), prompt.isEmpty() ? QStringList() : QStringList{prompt});
        QCOMPARE(window.projectLoaded(), prompt.isEmpty());
        // The flag is set whether the pair loaded or was refused, so the next open starts a new
        // pair either way.
        QVERIFY(window.startNewPair());
        if (!lastLine.isEmpty())
            QCOMPARE(logLines(&window).last(), lastLine);
        if (prompt.isEmpty())
            return;
        // On refusal the first file stays open and no tabs exist.
        QCOMPARE(g_openState,
                 configFirst ? QStringLiteral("ConfigIsOpen") : QStringLiteral("ProgramIsOpen"));
        QCOMPARE(pageCount(window), 0);
    }
};

QTEST_MAIN(WorkflowTest)
#include "tst_workflow.moc"
