// Save Program on the real window writes the format the chosen name says, never through a
// link at the companion's name, and proves every byte it wrote. The HEX images are made,
// and the saved files read, by srec_cat, an implementation that is not ours.
#include "app/mainwindow.h"
#include "editor/editorpages.h"
#include "image/crc16.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "sreccat.h"
#include "testfiles.h"
#include "windowdriver.h"

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const quint32 base = 0x08000000;

QString onlyFileIn(const QString &folder, const QString &pattern)
{
    const QStringList names = QDir(folder).entryList({pattern}, QDir::Files);
    return names.size() == 1 ? QDir(folder).filePath(names.first()) : QString();
}

} // namespace

class SavedFormatTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A HEX image of the template from offset `from` on, with its parameter file; the
    // window has it open with 最高转速 typed as 4000. Returns the flat image the save
    // must hold.
    QByteArray openHexProject(MainWindow &window, int from)
    {
        const QString program = path(QStringLiteral("motor%1.hex").arg(from));
        const QString failure =
            runSrecCat({sourcePath(QStringLiteral("Template/Torvane.bin")),
                        QStringLiteral("-binary"), QStringLiteral("-crop"), QString::number(from),
                        QStringLiteral("0x8000"), QStringLiteral("-offset"), QString::number(base),
                        QStringLiteral("-o"), program, QStringLiteral("-intel")});
        if (!failure.isEmpty()) {
            qWarning("%s", qPrintable(failure));
            return QByteArray();
        }
        const QString config = path(QStringLiteral("motor%1.ini").arg(from));
        writeFile(config, readFile(sourcePath(QStringLiteral("Template/Torvane.ini"))));
        if (!openPair(&window, program, config) || !window.projectLoaded())
            return QByteArray();
        typeInto(window.editor()->editorsOf(1).value(0), QStringLiteral("4000"));
        QByteArray image =
            readFile(sourcePath(QStringLiteral("Template/Torvane.bin"))).mid(from, 0x8000 - from);
        image.replace(0x7C04 - from, 2, QByteArray::fromHex("a00f"));
        return image;
    }

private slots:
    void initTestCase()
    {
        if (!srecCatInstalled())
            QSKIP(srecCatMissing);
    }

    // A HEX project saved under each suffix: the file holds the format the suffix names,
    // as srec_cat reads it (a flat binary compared byte for byte), and the log says which.
    void theChosenSuffixNamesTheFormat_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("readAs");
        QTest::addColumn<QString>("formatName");
        QTest::newRow("as .bin, the flat image from base_addr") << ".bin"
                                                                << "-binary"
                                                                << "bin";
        QTest::newRow("as .hex, Intel HEX again") << ".hex"
                                                  << "-intel"
                                                  << "Intel HEX";
        QTest::newRow("as .s19, S-record") << ".s19"
                                           << "-motorola"
                                           << "S-record";
        QTest::newRow("as .HEX, the suffix in any case") << ".HEX"
                                                         << "-intel"
                                                         << "Intel HEX";
        QTest::newRow("as .txt, a suffix of no format: the opened one") << ".txt"
                                                                        << "-intel"
                                                                        << "Intel HEX";
    }

    void theChosenSuffixNamesTheFormat()
    {
        QFETCH(QString, suffix);
        QFETCH(QString, readAs);
        QFETCH(QString, formatName);
        MainWindow window;
        const QByteArray image = openHexProject(window, 0);
        QVERIFY(!image.isEmpty());

        QTemporaryDir out;
        DialogAnswerer saving;
        saving.acceptProposalWithSuffix(out.path(), suffix).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(saving);
        QCOMPARE(saving.messageTexts(), QStringList{promptParagraph(QStringLiteral("保存成功"))});
        const QString saved = onlyFileIn(out.path(), QStringLiteral("*") + suffix);
        QVERIFY(saved.contains(formatCrc16(crc16(image))));
        QVERIFY(logLines(&window).contains(QStringLiteral("程序文件格式 ") + formatName));

        if (readAs == QLatin1String("-binary")) {
            QCOMPARE(readFile(saved).toHex(), image.toHex());
            return;
        }
        // Torvane's defaults in another format: S3 records of 16 bytes.
        if (readAs == QLatin1String("-motorola"))
            QVERIFY(readFile(saved).startsWith("S3150800000"));
        const QString back = out.filePath(QStringLiteral("back.raw"));
        VERIFY_SREC_CAT(QStringList{saved, readAs, QStringLiteral("-offset"),
                                    QStringLiteral("-") + QString::number(base),
                                    QStringLiteral("-o"), back, QStringLiteral("-binary")});
        QCOMPARE(readFile(back).toHex(), image.toHex());
    }

    void aFlatBinaryOfAnImageAboveBaseAddrIsRefused()
    {
        MainWindow window;
        QVERIFY(!openHexProject(window, 0x7000).isEmpty());
        QTemporaryDir out;
        DialogAnswerer saving;
        saving.acceptProposalWithSuffix(out.path(), QStringLiteral(".bin")).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(saving);
        QCOMPARE(saving.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral(
                     "程序数据起始地址 0x08007000 不是参数文件的 "
                     "base_addr 0x08000000, 不能保存为 bin 文件, 请选择 hex 或 S-record 文件名"))});
        QVERIFY(QDir(out.path()).isEmpty());
        QVERIFY(window.savedProgramPath().isEmpty());
    }

    // The companion's name is made, not picked: a link there, dangling or not, is not
    // written through, and the save writes nothing.
    void aCompanionNameThatIsALinkIsRefused_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("a link to a file") << false;
        QTest::newRow("a dangling link") << true;
    }

    void aCompanionNameThatIsALinkIsRefused()
    {
        QFETCH(bool, dangling);
        SavingFixture files;
        MainWindow window;
        QVERIFY(openPair(&window, files.program(), files.config()));

        // A first save finds the name; the second, of the same image, meets the link.
        QTemporaryDir out;
        DialogAnswerer first;
        first.acceptProposalIn(out.path()).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(first);
        const QString image = onlyFileIn(out.path(), QStringLiteral("*.bin"));
        const QString companion = onlyFileIn(out.path(), QStringLiteral("*.ini"));
        QVERIFY(QFile::remove(image) && QFile::remove(companion));
        const QString target = files.path(QStringLiteral("elsewhere.ini"));
        if (!dangling)
            QVERIFY(writeFile(target, "kept"));
        QVERIFY(QFile::link(target, companion));

        DialogAnswerer second;
        second.acceptProposalIn(out.path()).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(second);
        QCOMPARE(second.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("无法写入 ") + companion)});
        QVERIFY(!QFileInfo::exists(image));
        QCOMPARE(QFileInfo::exists(target), !dangling);
        if (!dangling)
            QCOMPARE(readFile(target), QByteArray("kept"));
        QVERIFY(logLines(&window).last().contains(QStringLiteral("是符号链接")));
    }

    // A file changed between the write and the read-back, in a way every value survives,
    // is still a failed save.
    void everyByteIsReadBack_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        // The first extended address record, moved by 64 KiB, with its checksum right.
        QTest::newRow("an address record of the image")
            << "image" << QByteArray(":020000040800F2") << QByteArray(":020000040801F1");
        QTest::newRow("a var line of the companion")
            << "companion" << QByteArray("var=g_runMode") << QByteArray("var=g_runModf");
    }

    void everyByteIsReadBack()
    {
        QFETCH(QString, file);
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        MainWindow window;
        QVERIFY(!openHexProject(window, 0).isEmpty());
        QTemporaryDir out;
        QString changed;
        window.setBeforeReadBack([&] {
            const QString pattern =
                file == QLatin1String("image") ? QStringLiteral("*.hex") : QStringLiteral("*.ini");
            changed = onlyFileIn(out.path(), pattern);
            QByteArray bytes = readFile(changed);
            QVERIFY(bytes.contains(from));
            writeFile(changed, bytes.replace(from, to));
        });
        DialogAnswerer saving;
        saving.acceptProposalIn(out.path()).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(saving);
        QCOMPARE(saving.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("读回校验失败 ") + changed)});
    }
};

QTEST_MAIN(SavedFormatTest)
#include "tst_savedformat.moc"
