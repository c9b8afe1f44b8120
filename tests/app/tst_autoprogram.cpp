// Auto Program on the real window, with the stand-in programmer as the desktop's handler.
#include "app/mainwindow.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "standinprogrammer.h"
#include "windowdriver.h"

#include <QDir>
#include <QTest>

namespace {

// Builds the one argument the programmer expects: the fixed scheme and command, "$chip=" with the
// chip series, then "$url=" with the path in forward slashes. An empty chip leaves "chip="
// followed directly by "$url=".
QString url(const QString &chip, const QString &path)
{
    return QStringLiteral("zentaburn://cmd=writetoflash$chip=") + chip + QStringLiteral("$url=") +
           QDir::fromNativeSeparators(path);
}

} // namespace

class AutoProgramTest : public QObject
{
    Q_OBJECT

    StandinProgrammer m_programmer;
    // The fixture's temporary folder lives as long as the test object, so every test function here
    // shares motor.ini and motor.bin.
    SavingFixture m_files;

    // Presses Auto Program and returns the arguments the programmer was started with, or
    // nothing when it did not start within 30 seconds.
    std::optional<QStringList> autoProgram(MainWindow &window)
    {
        // Cleared first, so that arguments recorded by an earlier press cannot satisfy the wait
        // below.
        m_programmer.clearRecord();
        clickButton(&window, "pushButton_AutoProgram");
        // The programmer is started apart from the click, so the test polls for up to 30000 ms
        // before it gives up and returns nothing.
        if (!QTest::qWaitFor([this] { return m_programmer.recordedArguments().has_value(); },
                             30000))
            return std::nullopt;
        return m_programmer.recordedArguments();
    }

private slots:
    // Installed once, before any test function runs. Without it no press could be recorded, and
    // autoProgram would always time out.
    void initTestCase() { QVERIFY(m_programmer.install()); }

    // With nothing opened, a new window hands over the template image under its application folder
    // with chip MC-DEMO. The log's last line names that image in native separators.
    void afterNewProjectTheTemplateIsHandedOver()
    {
        MainWindow window;
        const QString program = window.applicationDir() + QStringLiteral("/Template/Torvane.bin");
        QCOMPARE(autoProgram(window), QStringList{url(QStringLiteral("MC-DEMO"), program)});
        QCOMPARE(logLines(&window).last(),
                 QStringLiteral("开始烧写程序文件 ") + QDir::toNativeSeparators(program));
    }

    // The four answers are used in order: the program dialog, the config dialog, the save dialog,
    // and the message box after saving. Before the save the opened motor.bin is flashed; after it,
    // the saved fw.bin is flashed.
    void theSavedFileWinsOverTheOpenedOne()
    {
        MainWindow window;
        const QString target = m_files.path(QStringLiteral("a dir 100%/fw.bin"));
        // The folder must exist before the save dialog returns a path inside it.
        QVERIFY(QDir().mkpath(m_files.path(QStringLiteral("a dir 100%"))));
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.program())
            .answerFileDialog(m_files.config())
            .answerFileDialog(target)
            .answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        QCOMPARE(autoProgram(window),
                 QStringList{url(QStringLiteral("MC-DEMO"), m_files.program())});
        clickButton(&window, "pushButton_SaveProgram");
        QVERIFY(answerer.allAnswered());
        // A path with blanks and a percent sign arrives whole, as the one argument.
        QCOMPARE(autoProgram(window), QStringList{url(QStringLiteral("MC-DEMO"), target)});
    }

    // The config has params_count=0 and no chip key, so the chip field in the argument stays
    // empty. It is opened before the program, the reverse of the usual order, and the pair must
    // still load.
    void anEmptyChipSeriesLeavesItsFieldEmpty()
    {
        const QString config = m_files.path(QStringLiteral("nochip.ini"));
        QVERIFY(writeFile(config, "[common]\nparams_count=0\n"));
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(config).answerFileDialog(m_files.program());
        clickButton(&window, "pushButton_OpenConfig");
        clickButton(&window, "pushButton_OpenProgram");
        QVERIFY(answerer.allAnswered() && window.projectLoaded());
        QCOMPARE(autoProgram(window), QStringList{url(QString(), m_files.program())});
    }

    // Only the program is opened. Auto Program then shows one prompt to open both files and logs
    // nothing, which is why the log is taken after the open and before the press.
    void withoutAFileThereIsNothingToHandOver()
    {
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.program()).answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        const QStringList log = logLines(&window);
        clickButton(&window, "pushButton_AutoProgram");
        QVERIFY(answerer.allAnswered());
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("请先打开程序文件和参数文件！"))});
        QCOMPARE(logLines(&window), log);
    }
};

QTEST_MAIN(AutoProgramTest)
#include "tst_autoprogram.moc"
