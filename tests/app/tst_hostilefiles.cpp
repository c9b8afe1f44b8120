// Files that cannot be read or written, on the real window: each is refused or reported
// with its reason, nothing of it is loaded, no earlier file is lost, and nothing hangs.
// (A folder never comes out of the file dialog, which opens it instead.)
#include "app/mainwindow.h"
#include "editor/editorpages.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "fulldisk.h"
#include "hangwatchdog.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "standinprogrammer.h"
#include "windowdriver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#include <sys/stat.h>

namespace {

const QString saved = promptParagraph(QStringLiteral("保存成功"));

} // namespace

class HostileFilesTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;
    StandinProgrammer m_programmer;

private slots:
    void initTestCase()
    {
        QVERIFY(m_programmer.install());
        QCOMPARE(
            mkfifo(QFile::encodeName(m_files.path(QStringLiteral("fifo.ini"))).constData(), 0600),
            0);
        QCOMPARE(
            mkfifo(QFile::encodeName(m_files.path(QStringLiteral("fifo.bin"))).constData(), 0600),
            0);
        // UTF-16 would read as a file without a single key: an empty project.
        QVERIFY(writeFile(m_files.path(QStringLiteral("utf16.ini")),
                          QByteArray("\xff\xfe") + QByteArray("[\0c\0o\0m\0m\0o\0n\0]\0", 16)));
        // A file just over the cap, sparse: nothing of it is written.
        QFile large(m_files.path(QStringLiteral("large.ini")));
        QVERIFY(large.open(QIODevice::WriteOnly) && large.resize(64 * 1024 * 1024 + 1));
    }

    // The parameter file is picked second, so the program file is refused or loaded alone.
    void anUnreadableParameterFileIsRefused_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO, which must not block") << "fifo.ini"
                                                      << "不是普通文件";
        QTest::newRow("UTF-16") << "utf16.ini"
                                << "文件是 UTF-16 编码, 请另存为 UTF-8";
        QTest::newRow("over 64 MiB") << "large.ini"
                                     << "文件过大";
    }

    void anUnreadableParameterFileIsRefused()
    {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        HangWatchdog watchdog(20);
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.program())
            .answerFileDialog(m_files.path(name))
            .answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{cannotOpenPrompt(m_files.path(name), reason)});
        QVERIFY(!window.projectLoaded());
        QCOMPARE(logLines(&window).size(), 2); // the program file's pick, nothing of the pair
        QCOMPARE(g_openState, QStringLiteral("ProgramIsOpen"));
    }

    void anUnreadableProgramFileIsRefused_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a FIFO, which must not block")
            << m_files.path(QStringLiteral("fifo.bin")) << "不是普通文件";
        QTest::newRow("a device without end") << "/dev/zero"
                                              << "不是普通文件";
    }

    void anUnreadableProgramFileIsRefused()
    {
        QFETCH(QString, path);
        QFETCH(QString, reason);
        HangWatchdog watchdog(20);
        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.config()).answerFileDialog(path).answerMessageBox();
        clickButton(&window, "pushButton_OpenConfig");
        clickButton(&window, "pushButton_OpenProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(), QStringList{cannotOpenPrompt(path, reason)});
        QVERIFY(!window.projectLoaded());
        QCOMPARE(window.editor()->editorsOf(0).size(), 0);
    }

    // A full disk: a write that grows a file past this process's size limit fails as it
    // would there. The earlier file stays whole, the prompt says so, the log says why.
    void aFullDiskLeavesTheEarlierFileWhole_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save Config") << "pushButton_SaveConfig"
                                     << "full.ini";
        QTest::newRow("Save Program") << "pushButton_SaveProgram"
                                      << "full.bin";
    }

    void aFullDiskLeavesTheEarlierFileWhole()
    {
        QFETCH(QString, button);
        QFETCH(QString, name);
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), m_files.config()));
        const QString target = m_files.path(name);
        const QByteArray earlier(10 * 1024, 'e');
        QVERIFY(writeFile(target, earlier));
        const QStringList log = logLines(&window);

        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox(QMessageBox::Yes).answerMessageBox();
        {
            FileSizeLimit limit(256);
            clickButton(&window, button.toLatin1().constData());
        }
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts().last(), cannotWritePrompt(target));
        QCOMPARE(readFile(target), earlier);
        QCOMPARE(logLines(&window),
                 log + QStringList{QStringLiteral("无法写入 ") + QDir::toNativeSeparators(target) +
                                   QStringLiteral(": 写入失败: File too large")});
        QVERIFY(window.savedProgramPath().isEmpty());
    }

    // A program file that cannot be opened for writing (a FIFO is no file to write an image
    // into) is named in the prompt as the dialog gave it, and the log says why.
    void aProgramThatCannotBeOpenedIsNamedAsChosen()
    {
        HangWatchdog watchdog(20);
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), m_files.config()));
        const QString target = m_files.path(QStringLiteral("fifo.bin"));
        const QStringList log = logLines(&window);

        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox(QMessageBox::Yes).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts().last(),
                 promptParagraph(QStringLiteral("无法打开 ") + target));
        QCOMPARE(logLines(&window),
                 log + QStringList{QStringLiteral("无法写入 ") + QDir::toNativeSeparators(target) +
                                   QStringLiteral(": 不是普通文件")});
        QVERIFY(window.savedProgramPath().isEmpty());
    }

    // A pair whose tabs list no parameter has no value to write, and a save still writes
    // the file it reports.
    void aSaveWithNoValueStillWritesItsFile()
    {
        const QString config = m_files.path(QStringLiteral("none.ini"));
        QVERIFY(writeFile(config, "[common]\nparams_count=1\ntabs=A\ntab1param=\n"
                                  "[param1]\nvar=a 0\ntype=uint8_t\nsizeof=1\nvalue=1\n"));
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), config));
        QVERIFY(window.projectLoaded());
        const QString target = m_files.path(QStringLiteral("none-saved.ini"));
        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(), QStringList{saved});
        QCOMPARE(readFile(target), readFile(config));
    }

    // Its parameter file cannot be written, but the image is on disk: the log names it and
    // Auto Program hands it over, not an older one.
    void anImageWrittenWithoutItsCompanionIsTheOneFlashed()
    {
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), m_files.config()));
        const QString target = m_files.path(QStringLiteral("lonely.bin"));
        QVERIFY(QDir().mkpath(m_files.path(QStringLiteral("lonely.ini")))); // in the way
        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{cannotWritePrompt(m_files.path(QStringLiteral("lonely.ini")))});
        QVERIFY(QFileInfo(target).isFile());
        QCOMPARE(window.savedProgramPath(), QDir::toNativeSeparators(target));
        QVERIFY(logLines(&window).contains(QStringLiteral("保存程序文件 ") +
                                           QDir::toNativeSeparators(target)));

        m_programmer.clearRecord();
        clickButton(&window, "pushButton_AutoProgram");
        QTRY_VERIFY_WITH_TIMEOUT(m_programmer.recordedArguments().has_value(), 30000);
        QVERIFY(
            m_programmer.recordedArguments()->first().endsWith(QStringLiteral("$url=") + target));
    }

    // "$" separates the command URL's fields: a chip series holding one never reaches the
    // programmer.
    void aChipSeriesThatWouldAddFieldsIsRefused()
    {
        const QString config = m_files.path(QStringLiteral("dollar.ini"));
        QVERIFY(writeFile(config, SavingFixture::configText().replace(
                                      "chip_series=MC-DEMO", "chip_series=X$url=C:/other.bin")));
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), config));
        const QStringList log = logLines(&window);
        DialogAnswerer answerer;
        answerer.answerMessageBox();
        clickButton(&window, "pushButton_AutoProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(answerer.messageTexts().first().contains(QStringLiteral("含有 \"$\"")));
        QCOMPARE(logLines(&window), log);
    }

    // The image path is a field of the command URL too: one that would add fields is
    // refused, with what to rename, and nothing starts.
    void anImagePathThatWouldAddFieldsIsRefused()
    {
        const QString folder = m_files.path(QStringLiteral("fw$chip=EVIL$url=x"));
        QVERIFY(QDir().mkpath(folder));
        const QString program = folder + QStringLiteral("/motor.bin");
        QVERIFY(QFile::copy(m_files.program(), program));
        MainWindow window;
        QVERIFY(openPair(&window, program, m_files.config()));
        const QStringList log = logLines(&window);
        m_programmer.clearRecord();
        DialogAnswerer answerer;
        answerer.answerMessageBox();
        clickButton(&window, "pushButton_AutoProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{QStringLiteral("<p style='line-height:30px'>程序文件路径 ") + program +
                             QStringLiteral(" 含有 \"$\" 或控制字符, 烧写程序会把它读作另一个字段, "
                                            "请重命名该文件或其所在的文件夹后再烧写</p>")});
        QCOMPARE(logLines(&window), log);
        QTest::qWait(200);
        QVERIFY(!m_programmer.recordedArguments());
    }
};

QTEST_MAIN(HostileFilesTest)
#include "tst_hostilefiles.moc"
