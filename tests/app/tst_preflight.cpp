// The question before a save writes values the user has not confirmed: what it lists, and
// what each of its answers does, through the real window.
#include "app/mainwindow.h"
#include "editor/editorpages.h"
#include "params/profilefile.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "savingfixture.h"
#include "windowdriver.h"

#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QUndoStack>

namespace {

// The index is zero-based, as in the model and the editor, while the file's sections count from 1.
// Index 1 reads value from [param2].
QString savedValue(const QString &config, int index)
{
    return QString::fromUtf8(ProfileFile(config).readProfileString(
        QByteArrayLiteral("param") + QByteArray::number(index + 1), QByteArrayLiteral("value")));
}

// A pair of 25 parameters, each outside its range 0~10.
QByteArray manyOutOfRange()
{
    // The header declares 25 parameters on one tab A. The loop below lists them as "1,2,…,25"
    // followed by a newline.
    QByteArray text = "[common]\nparams_count=25\nbase_addr=0x08000000\nchip_series=X\ntabs=A\n"
                      "tab1param=";
    for (int i = 1; i <= 25; ++i)
        text += QByteArray::number(i) + (i < 25 ? "," : "\n");
    for (int i = 1; i <= 25; ++i) {
        // Parameter i lives at 0x08007C00 + i, written in lowercase hex. For i = 1 that is
        // 0x8007c01. Every parameter holds 20 against a range of 0~10, so each one is out of
        // range.
        text += "[param" + QByteArray::number(i) + "]\nvar=p" + QByteArray::number(i) + " 0x" +
                QByteArray::number(0x08007C00 + i, 16) + "\nname=参数" + QByteArray::number(i) +
                "\ntype=uint8_t\nsizeof=1\nvalue=20\nrange=0~10\n";
    }
    return text;
}

// Tests look for this sentence inside the message text rather than comparing the whole message.
const QString question = QStringLiteral("以下参数的值未经确认, 是否写入?");

} // namespace

class PreflightTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

private slots:
    // Each row replaces from with to in the fixture's config text, then saves and gives the
    // answer. It checks what the question listed and what the parameter at index holds in the
    // written file.
    void theQuestionListsAndEachAnswerActs_data()
    {
        QTest::addColumn<QByteArray>("from");
        QTest::addColumn<QByteArray>("to");
        QTest::addColumn<QString>("listed"); // empty: no question
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("saved"); // empty: nothing written
        // 9000 lies above 6000. "修正后保存" writes the bound 6000, "仍然保存" writes 9000 as shown, and
        // "取消" writes nothing.
        const QString outOfRange = QStringLiteral("最高转速: 超出范围 100~6000: 9000");
        // The quotes appear as &quot; in the question's text. Loading already turned "abc" into
        // 0x00000000, and no range applies, so both save answers write that same value.
        const QString changed =
            QStringLiteral("故障屏蔽: 值 &quot;abc&quot; 不是数字, 载入为 0x00000000");
        QTest::newRow("out of range, brought to its bound")
            << QByteArray("value=3000") << QByteArray("value=9000") << outOfRange << "修正后保存"
            << 1 << "6000";
        QTest::newRow("out of range, written as shown")
            << QByteArray("value=3000") << QByteArray("value=9000") << outOfRange << "仍然保存" << 1
            << "9000";
        QTest::newRow("out of range, cancelled")
            << QByteArray("value=3000") << QByteArray("value=9000") << outOfRange << "取消" << 1
            << "";
        QTest::newRow("changed by loading, nothing to bring into range")
            << QByteArray("value=0x0000000f") << QByteArray("value=abc") << changed << "修正后保存"
            << 3 << "0x00000000";
        QTest::newRow("changed by loading, written as shown")
            << QByteArray("value=0x0000000f") << QByteArray("value=abc") << changed << "仍然保存"
            << 3 << "0x00000000";
        QTest::newRow("changed by loading, cancelled")
            << QByteArray("value=0x0000000f") << QByteArray("value=abc") << changed << "取消" << 3
            << "";
        // These two rows ask nothing, so no answer is queued. The first keeps the text unchanged.
        // The second sets 4000, a value within the range.
        QTest::newRow("nothing to list asks nothing") << QByteArray() << QByteArray() << ""
                                                      << "" << 1 << "3000";
        QTest::newRow("a value the image holds otherwise asks nothing")
            << QByteArray("value=3000") << QByteArray("value=4000") << ""
            << "" << 1 << "4000";
    }

    void theQuestionListsAndEachAnswerActs()
    {
        QFETCH(QByteArray, from);
        QFETCH(QByteArray, to);
        QFETCH(QString, listed);
        QFETCH(QString, answer);
        QFETCH(int, index);
        QFETCH(QString, saved);
        const QString config = m_files.path(QStringLiteral("asked.ini"));
        QByteArray text = SavingFixture::configText();
        if (!from.isEmpty())
            text.replace(from, to);
        QVERIFY(writeFile(config, text));
        const QString target = m_files.path(QStringLiteral("answered.ini"));
        // Removing any file left by an earlier row lets the existence check below speak only for
        // this save.
        QFile::remove(target);
        MainWindow window;
        QVERIFY(m_files.open(window, config));
        // A cancelled save must leave the log exactly as it was before the click.
        const QStringList logBefore = logLines(&window);

        DialogAnswerer answerer;
        // Answers are queued in the order the dialogs appear: the question first, then the file
        // dialog, then the message box that follows the save.
        if (!listed.isEmpty())
            answerer.answerQuestion(answer);
        if (!saved.isEmpty())
            answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        if (!listed.isEmpty()) {
            const QString asked = answerer.messageTexts().value(0);
            QVERIFY2(asked.contains(question) && asked.contains(listed), qPrintable(asked));
        }
        // A cancelled row must leave no file behind and no new log line.
        if (saved.isEmpty()) {
            QVERIFY(!QFile::exists(target));
            QCOMPARE(logLines(&window), logBefore);
            return;
        }
        QCOMPARE(savedValue(target, index), saved);
        // What the field shows is what was written.
        QCOMPARE(qobject_cast<QLineEdit *>(window.editor()->editorsOf(index).value(0))->text(),
                 window.model()->text(index));
        // Bringing the value to its bound is one undoable edit on the window's stack. Undoing it
        // restores the 9000 that was loaded.
        if (answer == QLatin1String("修正后保存") && index == 1) {
            QCOMPARE(window.undoStack()->count(), 1);
            window.undoStack()->undo();
            QCOMPARE(window.model()->text(1), QStringLiteral("9000"));
        }
    }

    // Save Program asks the same question before its dialog.
    void saveProgramAsksFirst()
    {
        const QString config = m_files.path(QStringLiteral("program.ini"));
        QVERIFY(writeFile(config, SavingFixture::configText().replace("value=3000", "value=9000")));
        MainWindow window;
        QVERIFY(m_files.open(window, config));
        DialogAnswerer answerer;
        // The question comes before Save Program's file dialog, and the message box comes after
        // the write.
        answerer.answerQuestion(QStringLiteral("修正后保存"))
            .answerFileDialog(m_files.path(QStringLiteral("asked.bin")))
            .answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(answerer.messageTexts().value(0).contains(question));
        // The test expects asked.ini, beside asked.bin, to hold the bounded 6000 after the save.
        QCOMPARE(savedValue(m_files.path(QStringLiteral("asked.ini")), 1), QStringLiteral("6000"));
    }

    // At most 20 values are listed, then how many more there are.
    void aLongListIsCut()
    {
        const QString config = m_files.path(QStringLiteral("many.ini"));
        QVERIFY(writeFile(config, manyOutOfRange()));
        MainWindow window;
        QVERIFY(m_files.open(window, config));
        DialogAnswerer answerer;
        // Cancelling keeps the test to the question's text alone, with nothing written.
        answerer.answerQuestion(QStringLiteral("取消"));
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        const QString asked = answerer.messageTexts().value(0);
        QVERIFY(asked.contains(QStringLiteral("参数20: ")));
        QVERIFY(!asked.contains(QStringLiteral("参数21: ")));
        // 25 values are out of range and 20 are listed, so the question ends by saying 5 more
        // remain.
        QVERIFY(asked.contains(QStringLiteral("…还有 5 项")));
    }
};

QTEST_MAIN(PreflightTest)
#include "tst_preflight.moc"
