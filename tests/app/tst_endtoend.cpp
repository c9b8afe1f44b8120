// The whole road of one typical use, on the real window: start on the templates, open a
// pair, edit, save the program and its parameter file, and hand the image to the programmer.
#include "app/mainwindow.h"
#include "image/crc16.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "standinprogrammer.h"
#include "testfiles.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

class EndToEndTest : public QObject
{
    Q_OBJECT

    StandinProgrammer m_programmer;

private slots:
    void initTestCase() { QVERIFY(m_programmer.install()); }

    void fromTheTemplatesToTheProgrammer()
    {
        // The template pair is copied into a temporary folder, so opening and saving never touch
        // the templates themselves.
        QTemporaryDir work;
        const QString config = work.filePath(QStringLiteral("motor.ini"));
        const QString program = work.filePath(QStringLiteral("motor.bin"));
        const QByteArray templateConfig =
            readFile(sourcePath(QStringLiteral("Template/Torvane.ini")));
        const QByteArray templateImage =
            readFile(sourcePath(QStringLiteral("Template/Torvane.bin")));
        QVERIFY(writeFile(config, templateConfig));
        QVERIFY(writeFile(program, templateImage));
        // Saves go to a separate folder, so listing it shows only what the save wrote.
        QVERIFY(QDir(work.path()).mkdir(QStringLiteral("out")));
        const QString out = work.filePath(QStringLiteral("out"));

        MainWindow window;
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // A fresh window starts on the templates with both files open.
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));

        DialogAnswerer answerer;
        // Answers are used in order: the first file dialog gets the program, the second the
        // parameter file, matching the two clicks below.
        answerer.answerFileDialog(program).answerFileDialog(config);
        clickButton(&window, "pushButton_OpenProgram");
        QCOMPARE(g_openState, QStringLiteral("ProgramIsOpen"));
        clickButton(&window, "pushButton_OpenConfig");
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));

        // The speed limit is typed too high; leaving the field brings it to its bound.
        auto *speed = qobject_cast<QLineEdit *>(editorOf(window, 1));
        QVERIFY(speed);
        speed->setFocus();
        typeInto(speed, QStringLiteral("7000"));
        QCOMPARE(speed->text(), QStringLiteral("6000"));

        // The expected image is the template with only the two bytes at 0x7C04 changed; any other
        // difference fails the comparison with the saved file.
        QByteArray image = templateImage;
        image.replace(0x7C04, 2, QByteArray::fromHex("7017")); // 6000, little-endian
        // The proposed name is built from the date and the CRC of the expected image, so a wrong
        // image also gives a wrong name.
        const QString name = QStringLiteral("motor_") +
                             QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) +
                             QStringLiteral("_cksum-") + formatCrc16(crc16(image));
        answerer.acceptProposalIn(out).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageTexts(), QStringList{promptParagraph(QStringLiteral("保存成功"))});

        const QString savedProgram = QDir(out).filePath(name + QStringLiteral(".bin"));
        const QString savedConfig = QDir(out).filePath(name + QStringLiteral(".ini"));
        // The save writes exactly two files, sharing one name.
        QCOMPARE(QDir(out).entryList(QDir::Files),
                 QStringList({name + QStringLiteral(".bin"), name + QStringLiteral(".ini")}));
        QCOMPARE(readFile(savedProgram), image);
        QByteArray expectedConfig = templateConfig;
        expectedConfig.replace("value=3000", "value=6000");
        QCOMPARE(readFile(savedConfig), expectedConfig);
        // The opened pair is left unchanged on disk.
        QCOMPARE(readFile(program), templateImage); // the opened pair is only read
        QCOMPARE(readFile(config), templateConfig);

        clickButton(&window, "pushButton_AutoProgram");
        QTRY_VERIFY_WITH_TIMEOUT(m_programmer.recordedArguments().has_value(), 30000);
        // One argument is passed, a URL with the chip model and the saved image's path in forward
        // slashes, while the log below uses native separators.
        QCOMPARE(*m_programmer.recordedArguments(),
                 QStringList{QStringLiteral("zentaburn://cmd=writetoflash$chip=MC-DEMO$url=") +
                             QDir::fromNativeSeparators(savedProgram)});

        const QString native = QDir::toNativeSeparators(savedProgram);
        // The save logs the parameter file before the program, then the changed value with its old
        // and new text.
        QCOMPARE(
            logLines(&window),
            QStringList({QStringLiteral("已选择程序文件 ") + QDir::toNativeSeparators(program),
                         QStringLiteral("请打开参数文件"),
                         QStringLiteral("打开参数文件 ") + QDir::toNativeSeparators(config),
                         QStringLiteral("芯片型号 MC-DEMO"),
                         QStringLiteral("打开程序文件 ") + QDir::toNativeSeparators(program),
                         QStringLiteral("程序文件CRC16: 0xacf1"),
                         QStringLiteral("保存参数文件 ") + QDir::toNativeSeparators(savedConfig),
                         QStringLiteral("保存程序文件 ") + native,
                         QStringLiteral("最高转速: 3000 → 6000"),
                         QStringLiteral("开始烧写程序文件 ") + native}));
    }
};

QTEST_MAIN(EndToEndTest)
#include "tst_endtoend.moc"
