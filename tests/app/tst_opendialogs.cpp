// Open Program's and Open Config's dialogs on the real window: the filters they offer, the
// folder they start in, the partner they propose for the second file of a pair, and the
// status bar's name of the pair.
#include "app/mainwindow.h"

#include "dialoganswerer.h"
#include "isolatedsettings.h"
#include "testfiles.h"
#include "windowdriver.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString binFilter = QStringLiteral("bin file(*.bin)");
const QString programFilter =
    QStringLiteral("程序文件(*.bin *.hex *.srec *.s19 *.s28 *.s37 *.mot)");

// What the next dialog of that button shows; the dialog is cancelled.
FileDialogRecord dialogOf(MainWindow &window, const char *button)
{
    DialogAnswerer answerer;
    answerer.cancelFileDialog();
    clickButton(&window, button);
    return answerer.fileDialogs().value(0);
}

QLabel *pairField(const MainWindow &window)
{
    return window.findChild<QLabel *>(QStringLiteral("label_Pair"));
}

} // namespace

class OpenDialogsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Writes the template pair under these names in the folder (made when missing).
    void writePair(const QString &program, const QString &config)
    {
        QDir().mkpath(QFileInfo(path(program)).absolutePath());
        QVERIFY(writeFile(path(program), readFile(sourcePath("Template/Torvane.bin"))));
        QVERIFY(writeFile(path(config), readFile(sourcePath("Template/Torvane.ini"))));
    }

private slots:
    void init() { useFreshSettings(); }

    // Binaries first and chosen, as always; once a HEX or S-record file was opened, every
    // program file is offered first.
    void openProgramOffersBinariesUntilARecordFileIsOpened()
    {
        QVERIFY(writeFile(path("motor.hex"), ":00000001FF\n"));
        MainWindow window;
        const FileDialogRecord first = dialogOf(window, "pushButton_OpenProgram");
        QCOMPARE(first.nameFilters, QStringList({binFilter, programFilter}));
        QCOMPARE(first.selectedNameFilter, binFilter);

        DialogAnswerer answerer;
        answerer.answerFileDialog(path("motor.hex"));
        clickButton(&window, "pushButton_OpenProgram");
        VERIFY_ALL_ANSWERED(answerer);
        clickButton(&window, "pushButton_NewProject");
        const FileDialogRecord after = dialogOf(window, "pushButton_OpenProgram");
        QCOMPARE(after.nameFilters, QStringList({binFilter, programFilter}));
        QCOMPARE(after.selectedNameFilter, programFilter);
    }

    // Before any pair was opened the dialogs start where the toolkit starts them (the folder
    // a dialog of this run last visited, or the working folder); after one,
    // the first dialog after a start or New Project starts in its folder, in this run and
    // the next.
    void theFirstDialogStartsInTheLastPairsFolder()
    {
        writePair("work/motor.bin", "work/motor.ini");
        const QString folder = path("work");
        {
            MainWindow window;
            QVERIFY(dialogOf(window, "pushButton_OpenConfig").directory != folder);
            QVERIFY(openPair(&window, path("work/motor.bin"), path("work/motor.ini")));
            clickButton(&window, "pushButton_NewProject");
            QCOMPARE(dialogOf(window, "pushButton_OpenConfig").directory, folder);
        }
        MainWindow nextRun;
        QCOMPARE(dialogOf(nextRun, "pushButton_OpenProgram").directory, folder);
        QCOMPARE(dialogOf(nextRun, "pushButton_OpenConfig").directory, folder);
    }

    // The first dialog of a pair opened by hand starts in that pair's folder, not in the
    // templates'.
    void aStartedPairOpensBesideTheLoadedOne()
    {
        writePair("a/motor.bin", "a/motor.ini");
        MainWindow window;
        QVERIFY(openPair(&window, path("a/motor.bin"), path("a/motor.ini")));
        QCOMPARE(dialogOf(window, "pushButton_OpenProgram").directory, path("a"));
    }

    // After Open Program, Open Config starts beside the program and proposes the parameter
    // file of its name, which the user confirms.
    void openConfigProposesTheProgramsParameterFile_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("configs");
        QTest::addColumn<QString>("proposed");
        QTest::newRow("motor.ini beside motor.bin")
            << "motor.bin" << QStringList{"motor.ini", "other.ini"} << "motor.ini";
        QTest::newRow("a saved image's companion")
            << "motor_2026-12-16_cksum-1a2b.bin"
            << QStringList{"motor.ini", "motor_2026-12-16_cksum-1a2b.ini"}
            << "motor_2026-12-16_cksum-1a2b.ini";
        QTest::newRow("only the last suffix is dropped")
            << "fw.rev2.bin" << QStringList{"fw.ini", "fw.rev2.ini"} << "fw.rev2.ini";
        QTest::newRow("a suffix in capitals")
            << "motor.bin" << QStringList{"motor.INI"} << "motor.INI";
        QTest::newRow("none of its name") << "motor.bin" << QStringList{"other.ini"} << "";
    }

    void openConfigProposesTheProgramsParameterFile()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, configs);
        QFETCH(QString, proposed);
        const QString folder = path(QStringLiteral("config partner/") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(QDir(folder).filePath(program),
                          readFile(sourcePath("Template/Torvane.bin"))));
        for (const QString &config : configs)
            QVERIFY(writeFile(QDir(folder).filePath(config),
                              readFile(sourcePath("Template/Torvane.ini"))));

        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(QDir(folder).filePath(program));
        clickButton(&window, "pushButton_OpenProgram");
        if (proposed.isEmpty())
            answerer.cancelFileDialog();
        else
            answerer.acceptProposalIn(folder);
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.fileDialogs().at(1).directory, folder);
        QCOMPARE(answerer.fileDialogs().at(1).proposedName, proposed);
        QCOMPARE(g_openState, proposed.isEmpty() ? QStringLiteral("ProgramIsOpen")
                                                 : QStringLiteral("AllIsOpen"));
        if (!proposed.isEmpty())
            QCOMPARE(window.configPath(),
                     QDir::toNativeSeparators(QDir(folder).filePath(proposed)));
    }

    // After Open Config, Open Program proposes the image of its name in any program format,
    // in the order the filter lists them, with the filter that shows it.
    void openProgramProposesTheImageOfTheConfigsName_data()
    {
        QTest::addColumn<QStringList>("programs");
        QTest::addColumn<QString>("proposed");
        QTest::addColumn<QString>("filter");
        QTest::newRow("a flat binary")
            << QStringList{"motor.bin", "motor.hex"} << "motor.bin" << binFilter;
        QTest::newRow("an Intel HEX file")
            << QStringList{"motor.s19", "motor.hex"} << "motor.hex" << programFilter;
        QTest::newRow("an S-record file")
            << QStringList{"motor.mot", "other.bin"} << "motor.mot" << programFilter;
        QTest::newRow("none of its name") << QStringList{"other.bin"} << "" << binFilter;
    }

    void openProgramProposesTheImageOfTheConfigsName()
    {
        QFETCH(QStringList, programs);
        QFETCH(QString, proposed);
        QFETCH(QString, filter);
        const QString folder = path(QStringLiteral("program partner/") + QTest::currentDataTag());
        QVERIFY(QDir().mkpath(folder));
        QVERIFY(writeFile(QDir(folder).filePath("motor.ini"),
                          readFile(sourcePath("Template/Torvane.ini"))));
        for (const QString &program : programs)
            QVERIFY(writeFile(QDir(folder).filePath(program), "not read\n"));

        MainWindow window;
        DialogAnswerer answerer;
        answerer.answerFileDialog(QDir(folder).filePath("motor.ini")).cancelFileDialog();
        clickButton(&window, "pushButton_OpenConfig");
        clickButton(&window, "pushButton_OpenProgram");
        VERIFY_ALL_ANSWERED(answerer);
        const FileDialogRecord dialog = answerer.fileDialogs().at(1);
        QCOMPARE(dialog.directory, folder);
        QCOMPARE(dialog.proposedName, proposed);
        QCOMPARE(dialog.selectedNameFilter, filter);
    }

    // The status bar names the pair, or the file that begins one; its tooltip gives the
    // full paths.
    void theStatusBarNamesThePair()
    {
        writePair("motor.bin", "motor.ini");
        MainWindow window;
        QLabel *field = pairField(window);
        QVERIFY(field);
        QCOMPARE(field->text(), QStringLiteral("Torvane.bin · Torvane.ini"));

        DialogAnswerer answerer;
        answerer.answerFileDialog(path("motor.bin"));
        clickButton(&window, "pushButton_OpenProgram");
        QCOMPARE(field->text(), QStringLiteral("motor.bin"));
        QCOMPARE(field->toolTip(),
                 QStringLiteral("程序文件: ") + QDir::toNativeSeparators(path("motor.bin")));

        answerer.acceptProposalIn(m_dir.path());
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(field->text(), QStringLiteral("motor.bin · motor.ini"));
        QCOMPARE(field->toolTip(),
                 QStringLiteral("程序文件: ") + QDir::toNativeSeparators(path("motor.bin")) +
                     QStringLiteral("\n参数文件: ") + QDir::toNativeSeparators(path("motor.ini")));
    }
};

QTEST_MAIN(OpenDialogsTest)
#include "tst_opendialogs.moc"
