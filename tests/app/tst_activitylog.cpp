// The activity log's lines and the prompt's form, on the real window.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/messages.h"

#include "dialoganswerer.h"
#include "prompttext.h"

#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

namespace {

QStringList logParagraphs(const MainWindow &window)
{
    return window.form()->textBrowser->toPlainText().split(QLatin1Char('\n'));
}

} // namespace

class ActivityLogTest : public QObject
{
    Q_OBJECT

private slots:
    // The line is a div holding the stamp to the millisecond, one blank, then the message with its
    // outer whitespace removed. Here " \t打开\n " becomes "打开", and 42 ms is written as 042. An
    // empty message still keeps the blank after the stamp.
    void lineHasTimeStampAndTrimmedMessage()
    {
        const QDateTime when(QDate(2024, 3, 5), QTime(14, 7, 9, 42));
        QCOMPARE(Messages::logLine(when, QStringLiteral(" \t打开\n ")),
                 QStringLiteral("<div>2024-03-05 14:07:09.042 打开</div>"));
        QCOMPARE(Messages::logLine(when, QString()),
                 QStringLiteral("<div>2024-03-05 14:07:09.042 </div>"));
    }

    void windowLogShowsStampedLinesInCallOrder()
    {
        MainWindow window;
        // Cleared so that lines the window logged while it was being built are not counted among
        // the fifty.
        window.form()->textBrowser->clear();
        // Each message is padded with blanks and ends in a newline. Fifty paragraphs must come
        // back, which shows the padding and the newline are trimmed and add no paragraph.
        for (int i = 0; i < 50; ++i)
            window.appendLog(QStringLiteral("  line %1\n").arg(i));
        const QStringList lines = logParagraphs(window);
        QCOMPARE(lines.size(), 50);
        const QRegularExpression stamped(
            QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\\.\\d{3} line (\\d+)$"));
        // The capture holds each line's number, so comparing it with the position checks that
        // lines keep their call order.
        for (int i = 0; i < lines.size(); ++i) {
            const QRegularExpressionMatch match = stamped.match(lines.at(i));
            QVERIFY2(match.hasMatch(), qPrintable(lines.at(i)));
            QCOMPARE(match.captured(1).toInt(), i);
        }
    }

    // The rows hold markup, an entity, a bare ampersand and quotes, so each value must be escaped
    // rather than read as HTML.
    void valuesAreColouredAndShownAsText_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("a plain path") << "/work/motor.bin";
        QTest::newRow("markup in a value") << "<b>bold</b>";
        QTest::newRow("an ampersand entity") << "a&amp;b & c";
        QTest::newRow("quotes") << "it's \"quoted\"";
    }

    void valuesAreColouredAndShownAsText()
    {
        QFETCH(QString, value);
        MainWindow window;
        window.form()->textBrowser->clear();
        window.appendLog(
            Messages::colouredValue(QStringLiteral("打开程序文件"), Messages::purple, value));
        // In the plain text the value comes back as given, so "<b>bold</b>" keeps its angle
        // brackets instead of turning bold.
        QVERIFY(logParagraphs(window).first().endsWith(QStringLiteral(" 打开程序文件 ") + value));
        const QString html = window.form()->textBrowser->toHtml();
        // #800080 is the purple on the value's span. The escaped value must follow the style at
        // once, so "a&amp;b & c" appears as "a&amp;amp;b &amp; c".
        QVERIFY2(html.contains(QStringLiteral("color:#800080;\">") + value.toHtmlEscaped()),
                 qPrintable(html));
    }

    void instructionIsOrange()
    {
        MainWindow window;
        window.form()->textBrowser->clear();
        window.appendLog(Messages::instruction(QStringLiteral("请打开参数文件")));
        // #ffa500 is the orange of an instruction, checked right before its text.
        QVERIFY(window.form()->textBrowser->toHtml().contains(
            QStringLiteral("color:#ffa500;\">请打开参数文件")));
    }

    void promptIsAWarningWithOneOkButton()
    {
        MainWindow window;
        QTemporaryDir dir;
        // An empty file is enough, since only a path for the file dialog to return is needed.
        const QString program = dir.filePath(QStringLiteral("motor.bin"));
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();

        // One file-dialog answer and one message-box answer are queued for two clicks. Exactly one
        // recorded box, with every answer used, shows that the two clicks together raised a single
        // file dialog and a single prompt.
        DialogAnswerer answerer;
        answerer.answerFileDialog(program).answerMessageBox();
        auto *openProgram =
            window.findChild<QPushButton *>(QStringLiteral("pushButton_OpenProgram"));
        openProgram->click();
        openProgram->click();
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(answerer.messageBoxes().size(), 1);
        const MessageBoxRecord box = answerer.messageBoxes().first();
        QCOMPARE(box.title, QStringLiteral("提示"));
        QCOMPARE(box.icon, QMessageBox::Warning);
        QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The prompt is compared in its full paragraph form, as built by promptParagraph.
        QCOMPARE(box.text, promptParagraph(QStringLiteral("程序文件已打开, "
                                                          "接下来请打开参数文件")));
    }

    void promptValueIsEscaped()
    {
        // Only the value is escaped: "/a<b>&c" becomes "/a&lt;b&gt;&amp;c", and the label is
        // joined before it unchanged.
        QCOMPARE(Messages::promptText(QStringLiteral("无法写入 "), QStringLiteral("/a<b>&c")),
                 promptParagraph(QStringLiteral("无法写入 /a&lt;b&gt;&amp;c")));
    }
};

QTEST_MAIN(ActivityLogTest)
#include "tst_activitylog.moc"
