// Save Config and Save Program on the real window, checked on disk byte for byte.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "image/crc16.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

namespace {

// The single prompt each successful save ends with; tests compare the whole list of message texts
// against it, so any extra prompt makes them fail.
const QString saved = promptParagraph(QStringLiteral("保存成功"));
// Read once when the test binary starts; the proposed file names are expected to carry the current
// date in this same yyyy-MM-dd form.
const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

// Yields null when the editor at that index is not a QLineEdit, because qobject_cast returns null
// on a type mismatch.
QLineEdit *lineEditOf(const MainWindow &window, int index)
{
    return qobject_cast<QLineEdit *>(editorOf(window, index));
}

// Types into a parameter's line edit and leaves it, as a user does.
void type(const MainWindow &window, int index, const QString &text)
{
    typeInto(editorOf(window, index), text);
}

// QByteArray::replace changes every occurrence, and the changes apply in list order, so each
// pattern must hit only its intended line; "value=1\n" keeps its newline so it cannot match the
// start of "value=12.5".
QByteArray withValues(QByteArray text, const QList<QPair<QByteArray, QByteArray>> &changes)
{
    for (const auto &change : changes)
        text.replace(change.first, change.second);
    return text;
}

// The template image with the speed 4000 (A0 0F) and the current 1.5 (00 00 C0 3F).
QByteArray editedImage()
{
    // Starts from the template image, so the expected output differs from it only in the two
    // patched fields.
    QByteArray image = readFile(sourcePath(QStringLiteral("Template/Torvane.bin")));
    // A0 0F is 4000 (0x0FA0) stored low byte first.
    image.replace(0x7C04, 2, QByteArray::fromHex("a00f"));
    // 00 00 C0 3F is the IEEE 754 float 1.5 (0x3FC00000) stored low byte first.
    image.replace(0x7C08, 4, QByteArray::fromHex("0000c03f"));
    return image;
}

} // namespace

// Each slot builds its own MainWindow, while the SavingFixture member supplies the pair on disk
// and the paths for save targets, so no slot depends on another's window.
class SavingTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

    // Opens the fixture's pair; the window is then "AllIsOpen" on motor.ini and motor.bin.
    void openPair(MainWindow &window)
    {
        // The leading :: calls the free openPair helper rather than this member function.
        QVERIFY(::openPair(&window, m_files.program(), m_files.config()));
        QVERIFY(window.projectLoaded());
    }

private slots:
    // Runs savesNeedALoadedPair once per save button.
    void savesNeedALoadedPair_data()
    {
        QTest::addColumn<QString>("button");
        QTest::newRow("Save Config") << "pushButton_SaveConfig";
        QTest::newRow("Save Program") << "pushButton_SaveProgram";
    }

    void savesNeedALoadedPair()
    {
        QFETCH(QString, button);
        MainWindow window;
        DialogAnswerer answerer;
        // Only a program is chosen, so the pair is half open; the one message box queued is the
        // refusal, and no file dialog is queued for the save itself.
        answerer.answerFileDialog(m_files.program()).answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        // A single recorded dialog shows the save stopped before asking for a target.
        QCOMPARE(answerer.fileDialogs().size(), 1); // only Open Program's
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("请先打开程序文件和参数文件！"))});
    }

    void saveConfigWritesANewFileFromTheLoadedOne()
    {
        MainWindow window;
        openPair(window);
        // Typing "15" into editor 3 matches its loaded value 0x0000000f, so neither the written
        // file nor the log mentions that parameter; only the other three changes appear.
        type(window, 1, QStringLiteral("4000"));
        type(window, 2, QStringLiteral("2.0004"));
        type(window, 3, QStringLiteral("15"));
        // Choosing option 2 is what turns the first parameter's value=1 into value=2 in the
        // expected file and gives the 1 → 2 line in the log.
        chooseOption(editorOf(window, 0), 2);

        const QString target = m_files.path(QStringLiteral("new.ini"));
        DialogAnswerer answerer;
        // The target does not exist yet, so after the file dialog only the success prompt is
        // queued; an existing target brings one more message box first.
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);

        const FileDialogRecord dialog = answerer.fileDialogs().first();
        // The answerer records the dialog's title, proposed name and filters before replying; the
        // proposal is the loaded file's stem, an underscore and today's date.
        QCOMPARE(dialog.title, QStringLiteral("保存 ini 文件... 【】"));
        QCOMPARE(dialog.proposedName, QStringLiteral("motor_") + today + QStringLiteral(".ini"));
        QCOMPARE(dialog.nameFilters, QStringList{QStringLiteral("config file(*.ini)")});
        QCOMPARE(answerer.messageTexts(), QStringList{saved});
        // The written file is the fixture's text with only the changed values replaced; every
        // other byte must match.
        QCOMPARE(readFile(target),
                 withValues(SavingFixture::configText(), {{"value=1\n", "value=2\n"},
                                                          {"value=3000", "value=4000"},
                                                          {"value=12.5", "value=2.0004"}}));
        // The file, then what the save changed, in the form it wrote.
        QCOMPARE(logLines(&window).mid(logLines(&window).size() - 4),
                 QStringList({QStringLiteral("保存参数文件 ") + QDir::toNativeSeparators(target),
                              QStringLiteral("运行模式: 1 (正转) → 2 (反转)"),
                              QStringLiteral("最高转速: 3000 → 4000"),
                              QStringLiteral("过流阈值: 12.5 → 2.0004")}));
    }

    void saveConfigIntoAnExistingFileChangesOnlyItsValues()
    {
        MainWindow window;
        openPair(window);
        const QString target = m_files.path(QStringLiteral("existing.ini"));
        // The target holds a leading comment, an extra key and a param5 section, so the save must
        // merge into it: param2 is updated in place, the rest survives, and param1, param3 and
        // param4, absent from the target, are appended at the end in order.
        QVERIFY(writeFile(target, "; kept\n[param2]\nvalue=1\nextra=keep\n\n[param5]\nvalue=9\n"));
        DialogAnswerer answerer;
        // The existing target adds a message box, answered Yes, between the file dialog and the
        // success prompt.
        answerer.answerFileDialog(target).answerMessageBox(QMessageBox::Yes).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        // param5 has no editor, so the target keeps its own value for it.
        QCOMPARE(readFile(target),
                 QByteArray("; kept\n[param2]\nvalue=3000\nextra=keep\n\n"
                            "[param5]\nvalue=9\n[param1]\nvalue=1\n"
                            "[param3]\nvalue=12.5\n[param4]\nvalue=0x0000000f\n"));
    }

    void cancellingSaveConfigWritesNothing()
    {
        MainWindow window;
        openPair(window);
        const QStringList log = logLines(&window);
        DialogAnswerer answerer;
        // A cancelled file dialog must end the save at once: no message box at all, and a log
        // equal to the copy taken before the click.
        answerer.cancelFileDialog();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(answerer.messageBoxes().isEmpty());
        QCOMPARE(logLines(&window), log);
    }

    void saveProgramWritesTheImageAndItsParameterFile()
    {
        MainWindow window;
        openPair(window);
        type(window, 1, QStringLiteral("4000"));
        type(window, 2, QStringLiteral("1.5"));
        // The expected image is built independently of the window and its CRC16 names the target,
        // so a save writing other bytes would also propose another name.
        const QByteArray image = editedImage();
        // The stem is motor_, today's date, _cksum- and the formatted CRC16 of the edited image;
        // the proposed .bin and the companion .ini share it.
        const QString name = QStringLiteral("motor_") + today + QStringLiteral("_cksum-") +
                             formatCrc16(crc16(image));
        const QString target = m_files.path(name + QStringLiteral(".bin"));

        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);

        const FileDialogRecord dialog = answerer.fileDialogs().first();
        QCOMPARE(dialog.title, QStringLiteral("保存 bin 文件... 【】"));
        QCOMPARE(dialog.proposedName, name + QStringLiteral(".bin"));
        QCOMPARE(dialog.nameFilters, QStringList{QStringLiteral("bin file(*.bin)")});
        QCOMPARE(answerer.messageTexts(), QStringList{saved});
        QCOMPARE(readFile(target), image);
        // The parameter file is written beside the image with the same stem; only the speed and
        // the current differ from the fixture text.
        const QString companion = m_files.path(name + QStringLiteral(".ini"));
        QCOMPARE(readFile(companion),
                 withValues(SavingFixture::configText(),
                            {{"value=3000", "value=4000"}, {"value=12.5", "value=1.5"}}));
        // The recorded path uses native separators, like the log lines.
        QCOMPARE(window.savedProgramPath(), QDir::toNativeSeparators(target));
        // The parameter file is logged before the image, then one line per changed value.
        QCOMPARE(logLines(&window).mid(logLines(&window).size() - 4),
                 QStringList({QStringLiteral("保存参数文件 ") + QDir::toNativeSeparators(companion),
                              QStringLiteral("保存程序文件 ") + QDir::toNativeSeparators(target),
                              QStringLiteral("最高转速: 3000 → 4000"),
                              QStringLiteral("过流阈值: 12.5 → 1.5")}));

        // Pressing again without a change proposes the same checksum.
        DialogAnswerer again;
        // Cancelling is enough here, since only the proposed name, recomputed from the unchanged
        // data, is checked.
        again.cancelFileDialog();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(again);
        QCOMPARE(again.fileDialogs().first().proposedName, name + QStringLiteral(".bin"));
    }

    void patchingFollowsTheSizeAndGrowsTheImage()
    {
        const QString config = m_files.path(QStringLiteral("sizes.ini"));
        const QString program = m_files.path(QStringLiteral("sizes.bin"));
        // param1 at 0 has sizeof 2, so only the low two bytes of 0x12345678 are written (78 56);
        // param2 at 4 writes nothing; param3 at 8 lies past the 8-byte image, which grows to 12
        // bytes to hold 0D 0C 0B 0A.
        QVERIFY(writeFile(config,
                          "[common]\nparams_count=3\ntabs=A\ntab1param=1,2,3\n"
                          "[param1]\nvar=a 0\ntype=uint32_t\nsizeof=2\nvalue=0x12345678\n"
                          "[param2]\nvar=b 4\ntype=uint8_t\nsizeof=3\nvalue=9\n"
                          "[param3]\nvar=c 8\ntype=uint32_t\nsizeof=4\nvalue=0x0a0b0c0d\n"));
        QVERIFY(writeFile(program, QByteArray(8, '\xee')));
        // Traced: 78 56, then six EE fill bytes from offsets 2 to 7, then 0D 0C 0B 0A.
        const QByteArray image = QByteArray::fromHex("7856eeeeeeeeeeee0d0c0b0a");
        const QString target = m_files.path(QStringLiteral("sizes-out.bin"));

        MainWindow window;
        DialogAnswerer answerer;
        // Three file dialogs in click order (open program, open config, save target), then the
        // success prompt.
        answerer.answerFileDialog(program)
            .answerFileDialog(config)
            .answerFileDialog(target)
            .answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(readFile(target), image);
        // The proposed checksum is that of the grown 12-byte image, the bytes actually written.
        QCOMPARE(answerer.fileDialogs().last().proposedName,
                 QStringLiteral("sizes_") + today + QStringLiteral("_cksum-") +
                     formatCrc16(crc16(image)) + QStringLiteral(".bin"));
        // The model keeps param2's value 9 although no byte of the image holds it.
        QCOMPARE(window.model()->value(1), 9u); // kept though not written
    }

    void aNameWithAnotherChecksumIsRefused()
    {
        MainWindow window;
        openPair(window);
        // checksum + 1 wraps to 0 at 0xFFFF in quint16, so the name's checksum never equals the
        // real one.
        const quint16 checksum = crc16(window.programData());
        const QString target =
            m_files.path(QStringLiteral("motor_2024-03-05_cksum-") +
                         formatCrc16(quint16(checksum + 1)) + QStringLiteral(".bin"));
        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("所选文件和当前程序的 "
                                                            "cksum 不一致，请重新选择"))});
        // The refusal comes before any write: no file appears and no saved program path is
        // recorded.
        QVERIFY(!QFileInfo::exists(target));
        QVERIFY(window.savedProgramPath().isEmpty());
    }

    // Each row gives the button, the editor index, the invalid text, the tab that editor lives on
    // and the parameter's name expected in the prompt.
    void anInvalidValueStopsTheSaveOnItsTab_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::newRow("Save Program with a uint16_t that is no number")
            << "pushButton_SaveProgram" << 1 << "abc" << 0 << "最高转速";
        // "1,5" uses a comma instead of a decimal point.
        QTest::newRow("Save Config with a float that is no number")
            << "pushButton_SaveConfig" << 2 << "1,5" << 1 << "过流阈值";
        // 0x100000000 is 2^32, one past the largest 32-bit value.
        QTest::newRow("Save Program with a hexadecimal text beyond 32 bits")
            << "pushButton_SaveProgram" << 3 << "0x100000000" << 1 << "故障屏蔽";
    }

    void anInvalidValueStopsTheSaveOnItsTab()
    {
        QFETCH(QString, button);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(int, tab);
        QFETCH(QString, name);
        MainWindow window;
        openPair(window);
        const QByteArray image = window.programData();
        // 1 - tab picks the other of the two tabs, so the test can see the save switch to the tab
        // of the invalid editor.
        window.form()->tabWidget->setCurrentIndex(1 - tab);
        typeInto(editorOf(window, index), text);

        DialogAnswerer answerer;
        // Only the invalid-value prompt is queued; no file dialog is expected, and none is
        // recorded.
        answerer.answerMessageBox();
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("参数值无效: ") + name)});
        QVERIFY(answerer.fileDialogs().isEmpty());
        // After the prompt the editor's tab is current, the editor has focus, the image is
        // unchanged and the invalid text is left for the user to correct.
        QCOMPARE(window.form()->tabWidget->currentIndex(), tab);
        QCOMPARE(window.focusWidget(), lineEditOf(window, index));
        QCOMPARE(window.programData(), image);
        QCOMPARE(lineEditOf(window, index)->text(), text);
    }

    void aFailedWriteLeavesTheEarlierFileWhole_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("Save Config") << "pushButton_SaveConfig"
                                     << ".ini";
        QTest::newRow("Save Program") << "pushButton_SaveProgram"
                                      << ".bin";
    }

    void aFailedWriteLeavesTheEarlierFileWhole()
    {
        QFETCH(QString, button);
        QFETCH(QString, suffix);
        MainWindow window;
        openPair(window);
        // So long a name leaves no room for the save file's temporary name beside it, so
        // the write fails while the earlier file is there.
        const QString target =
            m_files.path(QString(250 - suffix.size(), QLatin1Char('t')) + suffix);
        // An earlier file must exist, so the save asks to overwrite (answered Yes) and then fails
        // to replace it.
        const QByteArray earlier = "earlier content\n";
        QVERIFY(writeFile(target, earlier));
        const QStringList log = logLines(&window);

        DialogAnswerer answerer;
        answerer.answerFileDialog(target).answerMessageBox(QMessageBox::Yes).answerMessageBox();
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        // The last message is the cannot-write prompt for the target, and the file still holds the
        // earlier bytes.
        QCOMPARE(answerer.messageTexts().last(), cannotWritePrompt(target));
        QCOMPARE(readFile(target), earlier);
        // No line of success: one line names the file and the reason it could not be written.
        const QStringList after = logLines(&window);
        // The earlier log stays as a prefix and exactly one line is added after it.
        QCOMPARE(after.mid(0, log.size()), log);
        const QStringList added = after.mid(log.size());
        const QString cannotWrite =
            QStringLiteral("无法写入 ") + QDir::toNativeSeparators(target) + QStringLiteral(": ");
        QCOMPARE(added.size(), 1);
        QVERIFY2(added.first().startsWith(cannotWrite) && added.first().size() > cannotWrite.size(),
                 qPrintable(added.first()));
        // The failure line is also the last orange line, and no saved program path is recorded.
        QCOMPARE(orangeLogLines(&window).last(), added.first());
        QVERIFY(window.savedProgramPath().isEmpty());
    }
};

QTEST_MAIN(SavingTest)
#include "tst_saving.moc"
