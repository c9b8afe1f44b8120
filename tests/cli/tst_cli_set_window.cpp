// torvane-cli set against the real window: the same values give the same files, byte for
// byte, as Save Program.
#include "clifixture.h"
#include "clirun.h"

#include "app/mainwindow.h"
#include "image/imageio.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QTest>

namespace {

// What the user does to one parameter in the window: type a text, or with no text choose
// the option at a row.
struct Edit
{
    int index = 0;
    QString text;
    int optionRow = -1;
};
using Edits = QVector<Edit>;

} // namespace

Q_DECLARE_METATYPE(Edits)

class CliSetWindowTest : public QObject
{
    Q_OBJECT

    CliFixture m_files;

    // Saves the program in the window after the edits; the path it saved to.
    QString saveInWindow(const QString &program, const Edits &edits, const QString &folder)
    {
        MainWindow window;
        if (!openPair(&window, program, m_files.config()) || !window.projectLoaded())
            return QString();
        for (const Edit &edit : edits) {
            QWidget *editor = editorOf(window, edit.index);
            if (edit.optionRow >= 0)
                chooseOption(editor, edit.optionRow);
            else
                typeInto(editor, edit.text);
        }
        DialogAnswerer saving;
        saving.acceptProposalIn(folder).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        if (!saving.allAnswered() || !saving.errors().isEmpty() ||
            saving.messageTexts() != QStringList{promptParagraph(QStringLiteral("保存成功"))})
            return QString();
        return window.savedProgramPath();
    }

private slots:
    // The template image also as Intel HEX, every byte in records at 0x08000000.
    void initTestCase()
    {
        ProgramImage hex{ImageFormat::IntelHex, 0x08000000, CliFixture::templateImage(), {}};
        QVERIFY(hex.cover(0, quint32(hex.bytes.size())));
        m_files.write("motor.hex", writeProgramImage(hex));
    }

    void theSameValuesGiveTheSameFiles_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QStringList>("arguments");
        for (const char *program : {"motor.bin", "motor.hex"}) {
            QTest::addRow("%s, typed numbers and a chosen option", program)
                << program << Edits{{0, QString(), 2}, {1, "4000"}, {2, "2.0004"}, {3, "31"}}
                << QStringList{"g_runMode=2", "最高转速=4000", "#3=2.0004", "g_faultMask=31"};
        }
        QTest::newRow("hexadecimal text and a float of many digits")
            << "motor.bin" << Edits{{1, "0x0FA0"}, {2, "15.7777"}, {3, "0xABC"}}
            << QStringList{"#2=0x0FA0", "#3=15.7777", "#4=0xABC"};
        QTest::newRow("numbers brought to the bounds of their range")
            << "motor.bin" << Edits{{1, "9000"}} << QStringList{"--clamp", "g_speedLimit=9000"};
        QTest::newRow("the loaded values again")
            << "motor.hex" << Edits{{1, "3000"}, {2, "12.5"}} << QStringList{"#2=3000", "#3=12.5"};
    }

    void theSameValuesGiveTheSameFiles()
    {
        QFETCH(QString, program);
        QFETCH(Edits, edits);
        QFETCH(QStringList, arguments);
        QTemporaryDir windowFolder;
        QTemporaryDir cliFolder;
        const QString saved = saveInWindow(m_files.path(program), edits, windowFolder.path());
        QVERIFY(!saved.isEmpty());
        // The date of the window's save, so that midnight cannot come between the two.
        const QString date = QRegularExpression(QStringLiteral("_(\\d{4}-\\d{2}-\\d{2})_cksum"))
                                 .match(saved)
                                 .captured(1);
        QVERIFY(!date.isEmpty());

        const CliResult result = runTool(QStringList{"set", m_files.path(program), m_files.config(),
                                                     "--out", cliFolder.path(), "--date", date} +
                                         arguments);
        COMPARE_STATUS(result, 0);
        const QFileInfo savedFile(saved);
        QCOMPARE(savedFile.suffix(), QFileInfo(program).suffix());
        const QString name = savedFile.completeBaseName();
        QStringList written{savedFile.fileName(), name + ".ini"};
        written.sort();
        QCOMPARE(filesIn(cliFolder.path()), written);
        QCOMPARE(filesIn(windowFolder.path()), filesIn(cliFolder.path()));
        for (const QString &file : filesIn(cliFolder.path()))
            QCOMPARE(readFile(cliFolder.filePath(file)), readFile(windowFolder.filePath(file)));
    }
};

QTEST_MAIN(CliSetWindowTest)
#include "tst_cli_set_window.moc"
