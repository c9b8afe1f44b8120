// The whole road with Intel HEX and S-record images on the real window: open, edit, save in
// the same format under a checksummed name, and hand the saved file to the programmer. The
// images are made and read back by srec_cat, an implementation that is not ours.
#include "app/mainwindow.h"
#include "image/crc16.h"
#include "image/imageformat.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "sreccat.h"
#include "standinprogrammer.h"
#include "testfiles.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Taken once at start-up in the yyyy-MM-dd form that the saved file's expected name carries
// between the stem and the checksum.
const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));

// The template image's bytes from `from` to `to` (offsets), at 0x08000000 plus `from`.
QByteArray templateSpan(int from, int to)
{
    // The whole template is read on each call. QByteArray::mid clamps at the end, so
    // templateSpan(0x7000, 0x8000) yields the last 0x1000 bytes of a 0x8000-byte span.
    return readFile(sourcePath(QStringLiteral("Template/Torvane.bin"))).mid(from, to - from);
}

} // namespace

class HexRoadTest : public QObject
{
    Q_OBJECT

    StandinProgrammer m_programmer;
    // Lives as long as the test object, so the motor.ini written in initTestCase serves every row
    // and the broken-record test.
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

private slots:
    // Every test here builds its image with srec_cat, so the whole case is skipped without it.
    void initTestCase()
    {
        if (!srecCatInstalled())
            QSKIP(srecCatMissing);
        QVERIFY(m_programmer.install());
        QVERIFY(writeFile(path(QStringLiteral("motor.ini")),
                          readFile(sourcePath(QStringLiteral("Template/Torvane.ini")))));
    }

    // The formats, each with the image's data from `from` (a gap in the middle when
    // withGap); where the data does not start at base_addr, the log says so.
    void openEditSaveAndFlash_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("format");
        QTest::addColumn<int>("from");
        QTest::addColumn<bool>("withGap");
        QTest::newRow("Intel HEX with a gap") << "motor.hex" << QStringList{"-intel"} << 0 << true;
        QTest::newRow("Intel HEX from above the base")
            << "upper.hex" << QStringList{"-intel"} << 0x7000 << false;
        QTest::newRow("S-record S37")
            << "motor.s37" << QStringList{"-motorola", "-address-length=4"} << 0 << true;
        QTest::newRow("S-record S19 from above the base")
            << "upper.s19" << QStringList{"-motorola", "-address-length=2"} << 0x7000 << false;
    }

    void openEditSaveAndFlash()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, format);
        QFETCH(int, from);
        QFETCH(bool, withGap);
        const QString program = path(name);
        // Crops the binary to offsets from..0x8000; with from = 0x7000 only 0x1000 bytes remain.
        QStringList make{sourcePath(QStringLiteral("Template/Torvane.bin")),
                         QStringLiteral("-binary"), QStringLiteral("-crop"), QString::number(from),
                         QStringLiteral("0x8000")};
        // Drops 0x1000..0x7000, leaving two blocks with a 0x6000-byte hole between them.
        if (withGap)
            make << QStringLiteral("-exclude") << QStringLiteral("0x1000")
                 << QStringLiteral("0x7000");
        make << QStringLiteral("-offset") << QStringLiteral("0x08000000") << QStringLiteral("-o")
             << program << format;
        // S19 holds 16-bit addresses only: its image lies at 0x7000 of a zero-based map.
        const bool sixteenBit = format.contains(QStringLiteral("-address-length=2"));
        // A zero offset keeps every address below 0x8000, which fits the two-byte addresses S19
        // records hold.
        if (sixteenBit)
            make.replace(make.indexOf(QStringLiteral("0x08000000")), QStringLiteral("0"));
        VERIFY_SREC_CAT(make);

        const QString config = path(QStringLiteral("motor.ini"));
        QByteArray configText = readFile(config);
        // The copied parameter file must point at the same zero-based map: base_addr and the
        // parameter addresses that begin with 0x08007C are rewritten.
        if (sixteenBit) {
            configText.replace("base_addr=0x08000000", "base_addr=0x00000000");
            configText.replace(" 0x08007C", " 0x00007C");
        }
        // Named after the program, for example upper.s19.ini, so each row opens its own pair.
        const QString pairConfig = path(name + QStringLiteral(".ini"));
        QVERIFY(writeFile(pairConfig, configText));

        MainWindow window;
        DialogAnswerer answerer;
        // Answers are used in order: the first dialog gets the program and the second the
        // parameter file.
        answerer.answerFileDialog(program).answerFileDialog(pairConfig);
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.fileDialogs().first().nameFilters, programFileFilters());
        QVERIFY(window.projectLoaded());
        const QStringList log = logLines(&window);
        // A nonzero `from` means the data starts above base_addr; the log note must appear then
        // and only then.
        const bool shifted = from != 0;
        QCOMPARE(log.join(QLatin1Char('\n')).contains(QStringLiteral("参数按绝对地址定位")),
                 shifted);

        // The flat image, from the lowest address with the gap erased, then the edit.
        QByteArray image = templateSpan(from, 0x8000);
        // Only rows with from = 0 have a gap, so it starts at 0x1000 and is 0x6000 bytes of 0xff,
        // the fill the window is expected to show there.
        if (withGap)
            image.replace(0x1000 - from, 0x6000, QByteArray(0x6000, '\xff'));
        QCOMPARE(window.programData().toHex(), image.toHex());
        // Editor 1 is the two-byte parameter at base + 0x7C04. 4000 is 0x0FA0, stored low byte
        // first as a0 0f; with from = 0x7000 it lands at image offset 0xC04.
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        image.replace(0x7C04 - from, 2, QByteArray::fromHex("a00f"));
        // The CRC covers the whole edited flat image, the 0xff gap included.
        const QString checksum = formatCrc16(crc16(image));
        // The dot is kept, for example ".s37".
        const QString suffix = name.mid(name.lastIndexOf(QLatin1Char('.')));
        QTemporaryDir out;
        DialogAnswerer saving;
        // Takes the dialog's proposed name inside `out`, then dismisses the success message.
        saving.acceptProposalIn(out.path()).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(saving);
        QCOMPARE(saving.messageTexts(), QStringList{promptParagraph(QStringLiteral("保存成功"))});
        const QString stem = name.left(name.lastIndexOf(QLatin1Char('.')));
        const QString saved = QDir(out.path())
                                  .filePath(stem + QLatin1Char('_') + today +
                                            QStringLiteral("_cksum-") + checksum + suffix);
        QCOMPARE(saving.fileDialogs().first().proposedName, QFileInfo(saved).fileName());
        QVERIFY(logLines(&window).contains(
            QStringLiteral("文件名中的 cksum 为展开后程序映像的 CRC16: 0x") + checksum));

        // srec_cat reads the saved file back to the same flat image.
        const QString back = QDir(out.path()).filePath(QStringLiteral("back.bin"));
        // Reading back fills start..start+size with 0xff and shifts it down to zero. back.bin then
        // has exactly the image's length and can be compared byte for byte.
        const quint32 start = (sixteenBit ? 0u : 0x08000000u) + quint32(from);
        // The reader is chosen by the row's first format flag alone.
        VERIFY_SREC_CAT(
            QStringList{saved,
                        format.first() == QLatin1String("-intel") ? QStringLiteral("-intel")
                                                                  : QStringLiteral("-motorola"),
                        QStringLiteral("-fill"), QStringLiteral("0xff"), QString::number(start),
                        QString::number(start + quint32(image.size())), QStringLiteral("-offset"),
                        QStringLiteral("-") + QString::number(start), QStringLiteral("-o"), back,
                        QStringLiteral("-binary")});
        QCOMPARE(readFile(back).toHex(), image.toHex());

        // Clearing the record lets the wait below see only this click's run.
        m_programmer.clearRecord();
        clickButton(&window, "pushButton_AutoProgram");
        // The programmer is started asynchronously, so the test polls for its arguments for up to
        // 30 s.
        QTRY_VERIFY_WITH_TIMEOUT(m_programmer.recordedArguments().has_value(), 30000);
        // The command's last field must name the newly saved file, not the one that was opened.
        QVERIFY(
            m_programmer.recordedArguments()->first().endsWith(QStringLiteral("$url=") + saved));
    }

    void aBrokenRecordIsRefusedWithItsLine()
    {
        const QString program = path(QStringLiteral("broken.hex"));
        VERIFY_SREC_CAT(QStringList{sourcePath(QStringLiteral("Template/Torvane.bin")),
                                    QStringLiteral("-binary"), QStringLiteral("-offset"),
                                    QStringLiteral("0x08000000"), QStringLiteral("-o"), program,
                                    QStringLiteral("-intel")});
        QByteArray text = readFile(program);
        // Index just past the second newline, the start of the third record.
        const int third = text.indexOf('\n', text.indexOf('\n') + 1) + 1;
        // ":LLAAAATT" takes nine characters, so offset 9 is the first data digit. Swapping '0' and
        // '1' always changes it, and the record's checksum byte no longer matches.
        text[third + 9] = text.at(third + 9) == '0' ? '1' : '0'; // a data digit of line 3
        QVERIFY(writeFile(program, text));

        MainWindow window;
        DialogAnswerer answerer;
        // Three answers: the program, the parameter file, then the error box.
        answerer.answerFileDialog(program)
            .answerFileDialog(path(QStringLiteral("motor.ini")))
            .answerMessageBox();
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(
            answerer.messageTexts(),
            QStringList{cannotOpenPrompt(program, QStringLiteral("第 3 行: 记录的校验和不对"))});
        // The refusal leaves nothing loaded.
        QVERIFY(!window.projectLoaded());
    }
};

// Creates the application object and runs every private slot in order.
QTEST_MAIN(HexRoadTest)
#include "tst_hexroad.moc"
