// The window's command line, torvane [PROGRAM CONFIG]: a pair opens as picking both files
// would; anything else starts the window on the templates and says what was ignored.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/startup.h"

#include "dialoganswerer.h"
#include "projectfixture.h"
#include "prompttext.h"
#include "windowdriver.h"

#include <QCommandLineParser>
#include <QDir>
#include <QTabWidget>
#include <QTest>

namespace {

// The exact log of a window that starts on the templates with no pair given; tests compare whole
// logs against it, so any extra line, such as the notice of ignored arguments, shows up as a
// difference.
const QStringList templateLog{QStringLiteral("新建参数文件"), QStringLiteral("芯片型号 MC-DEMO"),
                              QStringLiteral("新建程序文件"),
                              QStringLiteral("程序文件CRC16: 0xacf1")};

// Parses an argument list as the command line would, each call with its own parser.
StartRequest requestOf(const QStringList &arguments)
{
    QCommandLineParser parser;
    // The name put first stands where the program's own name would be, since the parser takes the
    // first entry as that name; without it the first file would be skipped.
    return readStartRequest(parser, QStringList{QStringLiteral("torvane")} + arguments);
}

} // namespace

// Registers the enum so that QTest::addColumn and QFETCH can carry it in a data row.
Q_DECLARE_METATYPE(StartRequest::Action)

class CommandLineTest : public QObject
{
    Q_OBJECT

    ProjectFixture m_files;

private slots:
    // Each row pairs arguments with the reason the window must quote; the fixture's files are
    // real, so the only thing wrong in a row is what its name says. The unknown option is refused
    // even beside a valid pair, and a missing file is quoted as it was typed.
    void wrongArgumentsStartOnTheTemplates_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("reason");
        const QString program = m_files.goodProgram();
        const QString config = m_files.goodConfig();
        const QString folder = QFileInfo(config).absolutePath();
        QTest::newRow("one file") << QStringList{program}
                                  << "需要程序文件和参数文件两个文件, 给出了 1 个";
        QTest::newRow("three files") << QStringList{program, config, config}
                                     << "需要程序文件和参数文件两个文件, 给出了 3 个";
        QTest::newRow("an unknown option beside a pair")
            << QStringList{"--frobnicate", program, config} << "不认识的选项 frobnicate";
        QTest::newRow("a program file that is not there")
            << QStringList{"missing.bin", config} << "找不到文件 missing.bin";
        QTest::newRow("a folder for the parameter file")
            << QStringList{program, folder} << folder + " 是文件夹";
    }

    // The window shows, the templates load, and one orange line says what was ignored.
    void wrongArgumentsStartOnTheTemplates()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, reason);
        // A refused list must carry no pair: the request only asks for the window, with an empty
        // program path.
        const StartRequest request = requestOf(arguments);
        QCOMPARE(request.action, StartRequest::Action::OpenWindow);
        QVERIFY(request.programPath.isEmpty());

        DialogAnswerer answerer;
        const std::unique_ptr<MainWindow> window = createMainWindow(request);
        window->show();
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(window->isVisible());
        QVERIFY(window->projectLoaded() && window->isNewProject());
        // The template's pages are built even though the arguments were refused.
        QCOMPARE(window->form()->tabWidget->count(), 2);
        // The notice quotes the arguments joined by single spaces, then a colon and the reason;
        // for the "one file" row that is the prefix, the program path, ": " and the count message.
        const QString ignored =
            QStringLiteral("已忽略命令行参数 ") + arguments.join(QLatin1Char(' ')) + ": " + reason;
        // The notice comes after the template log and is the only orange line.
        QCOMPARE(logLines(window.get()), templateLog + QStringList{ignored});
        QCOMPARE(orangeLogLines(window.get()), QStringList{ignored});
    }

    // No arguments is not an error: the log is the template log exactly and nothing is orange.
    void noArgumentsStartOnTheTemplatesSilently()
    {
        const std::unique_ptr<MainWindow> window = createMainWindow(requestOf({}));
        QCOMPARE(logLines(window.get()), templateLog);
        QVERIFY(orangeLogLines(window.get()).isEmpty());
    }

    void helpAndVersionAreAnswered_data()
    {
        QTest::addColumn<QString>("option");
        QTest::addColumn<StartRequest::Action>("action");
        QTest::newRow("--help") << "--help" << StartRequest::Action::ShowHelp;
        QTest::newRow("-h") << "-h" << StartRequest::Action::ShowHelp;
        QTest::newRow("--version") << "--version" << StartRequest::Action::ShowVersion;
        QTest::newRow("-v") << "-v" << StartRequest::Action::ShowVersion;
    }

    void helpAndVersionAreAnswered()
    {
        QFETCH(QString, option);
        QFETCH(StartRequest::Action, action);
        // The parser is made here rather than through requestOf, because its help text is read
        // after the call.
        QCommandLineParser parser;
        QCOMPARE(readStartRequest(parser, {QStringLiteral("torvane"), option}).action, action);
        // The help text names the optional positional pair.
        QVERIFY(parser.helpText().contains(QStringLiteral("[PROGRAM CONFIG]")));
    }

    // The pair is logged with absolute paths however it was given, and nothing asks for a
    // file to open next: both are open.
    void aPairOpensAsPickedWithNothingLeftToOpen_data()
    {
        QTest::addColumn<bool>("relative");
        QTest::newRow("absolute paths") << false;
        QTest::newRow("paths relative to the working folder") << true;
    }

    // The reference is the same pair picked in another window; its log, less one line, is what the
    // command line must log.
    void aPairOpensAsPickedWithNothingLeftToOpen()
    {
        QFETCH(bool, relative);
        MainWindow picked;
        QVERIFY(openPair(&picked, m_files.goodProgram(), m_files.goodConfig()));
        QStringList expected = logLines(&picked);
        // The picked route logs this prompt between its two picks; the command line gives both
        // files at once, so that line must not appear. removeOne also fails the test if the line
        // is absent.
        QVERIFY(expected.removeOne(QStringLiteral("请打开参数文件")));

        const QString workingFolder = QDir::currentPath();
        const QString folder = QFileInfo(m_files.goodProgram()).absolutePath();
        // In the relative row the working folder becomes the files' folder, where the bare names
        // below match the fixture's files.
        if (relative)
            QVERIFY(QDir::setCurrent(folder));
        const StartRequest request = relative
                                         ? requestOf({"motor.bin", "motor.ini"})
                                         : requestOf({m_files.goodProgram(), m_files.goodConfig()});
        // The working folder is restored right after parsing, so the paths checked next must
        // already have been made absolute when the request was read.
        QVERIFY(QDir::setCurrent(workingFolder));
        QCOMPARE(request.programPath, QFileInfo(m_files.goodProgram()).absoluteFilePath());
        QCOMPARE(request.configPath, QFileInfo(m_files.goodConfig()).absoluteFilePath());

        const std::unique_ptr<MainWindow> given = createMainWindow(request);
        // After starting on a given pair, nothing is waiting to be opened.
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        // The pair is loaded from files, not the templates.
        QVERIFY(given->projectLoaded() && given->startNewPair() && !given->isNewProject());
        QCOMPARE(logLines(given.get()), expected);
        QVERIFY(orangeLogLines(given.get()).isEmpty());
        QCOMPARE(given->form()->tabWidget->count(), 2);
    }

    // A pair that fails to load is refused as a picked one is, with its prompt.
    void aPairThatFailsToLoadShowsItsPrompt()
    {
        // One message box is expected: the prompt the pair's failed load raises.
        DialogAnswerer answerer;
        answerer.answerMessageBox();
        const std::unique_ptr<MainWindow> window =
            createMainWindow(requestOf({m_files.shortProgram(), m_files.goodConfig()}));
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("地址设置错误，超出文件范围"))});
        QVERIFY(!window->projectLoaded());
        // The program stays open and the window waits as it would after picking that program
        // alone.
        QCOMPARE(g_openState, QStringLiteral("ProgramIsOpen"));
    }
};

QTEST_MAIN(CommandLineTest)
#include "tst_commandline.moc"
