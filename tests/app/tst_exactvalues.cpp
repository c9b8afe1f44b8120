// What the window saves is what it showed: untouched values keep their bits, a parameter
// shown twice keeps the edit of either row, and a save never writes a file it should not.
#include "app/mainwindow.h"
#include "editor/editorpages.h"
#include "image/crc16.h"
#include "params/valuetext.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "prompttext.h"
#include "testfiles.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

QByteArray le32(quint32 value)
{
    return QByteArray(reinterpret_cast<const char *>(&value), 4);
}

// Four parameters: floats whose three-decimal text would change them, and a type the
// editor cannot show, all on one tab, the float of 1.23456 listed twice.
const QByteArray config = "[common]\nparams_count=4\ntabs=A|B\ntab1param=1,2,3,4\ntab2param=3\n"
                          "[param1]\nvar=a 0\ntype=float\nsizeof=4\nvalue=0.0001\n"
                          "[param2]\nvar=b 4\ntype=float\nsizeof=4\nvalue=0.0005\n"
                          "[param3]\nvar=c 8\ntype=float\nsizeof=4\nvalue=1.23456\n"
                          "[param4]\nvar=d c\ntype=int16_t\nsizeof=2\nvalue=1234\n";

QByteArray image()
{
    return le32(floatBits(0.0001f)) + le32(floatBits(0.0005f)) + le32(floatBits(1.23456f)) +
           QByteArray::fromHex("d204ffff");
}

} // namespace

class ExactValuesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }

    void openPair(MainWindow &window)
    {
        QVERIFY(writeFile(path(QStringLiteral("fw.ini")), config));
        QVERIFY(writeFile(path(QStringLiteral("fw.bin")), image()));
        QVERIFY(
            ::openPair(&window, path(QStringLiteral("fw.bin")), path(QStringLiteral("fw.ini"))));
        QVERIFY(window.projectLoaded());
    }

    // Saves the program under a chosen name; returns the prompts shown.
    QStringList saveProgramAs(MainWindow &window, const QString &name)
    {
        DialogAnswerer answerer;
        answerer.answerFileDialog(path(name)).answerMessageBox();
        clickButton(&window, "pushButton_SaveProgram");
        return answerer.messageTexts();
    }

private slots:
    void savingWithoutEditingChangesNothing()
    {
        MainWindow window;
        openPair(window);
        QCOMPARE(qobject_cast<QLineEdit *>(editorOf(window, 0))->text(), QStringLiteral("0.0001"));
        QCOMPARE(qobject_cast<QLineEdit *>(editorOf(window, 3))->text(), QStringLiteral("1234"));
        saveProgramAs(window, QStringLiteral("same.bin"));
        QCOMPARE(readFile(path(QStringLiteral("same.bin"))).toHex(), image().toHex());
        QCOMPARE(readFile(path(QStringLiteral("same.ini"))), config);
    }

    void anEditOnEitherRowOfAParameterIsSaved()
    {
        MainWindow window;
        openPair(window);
        const QVector<QWidget *> rows = window.editor()->editorsOf(2);
        QCOMPARE(rows.size(), 2);
        typeInto(rows.first(), QStringLiteral("15.7777"));
        QCOMPARE(qobject_cast<QLineEdit *>(rows.last())->text(), QStringLiteral("15.7777"));
        saveProgramAs(window, QStringLiteral("edited.bin"));
        QCOMPARE(readFile(path(QStringLiteral("edited.bin"))).mid(8, 4).toHex(),
                 le32(floatBits(15.7777f)).toHex());
        QVERIFY(readFile(path(QStringLiteral("edited.ini"))).contains("\nvalue=15.7777\n"));
    }

    // A float below a millionth is written as decimal text, never with an exponent, and the
    // saved pair opens again to the very bits typed.
    void aTinyFloatIsSavedAsDecimalTextAndReadBack()
    {
        MainWindow window;
        openPair(window);
        typeInto(editorOf(window, 1), QStringLiteral("1.5e-7"));
        QCOMPARE(saveProgramAs(window, QStringLiteral("tiny.bin")),
                 QStringList{promptParagraph(QStringLiteral("保存成功"))});
        const QByteArray saved = readFile(path(QStringLiteral("tiny.ini")));
        QVERIFY2(saved.contains("[param2]\nvar=b 4\ntype=float\nsizeof=4\nvalue=0.00000015\n"),
                 saved.constData());

        MainWindow reopened;
        QVERIFY(::openPair(&reopened, path(QStringLiteral("tiny.bin")),
                           path(QStringLiteral("tiny.ini"))));
        QVERIFY(reopened.projectLoaded());
        QCOMPARE(reopened.model()->value(1), floatBits(1.5e-7f));
        QCOMPARE(readFile(path(QStringLiteral("tiny.bin"))).mid(4, 4).toHex(),
                 le32(floatBits(1.5e-7f)).toHex());
    }

    // Saved as fw.final.bin beside fw.ini, the program's parameter file is fw.final.ini.
    void theCompanionFileKeepsTheWholeName()
    {
        MainWindow window;
        openPair(window);
        const QByteArray unrelated = "[param1]\nvalue=untouched\n";
        QVERIFY(writeFile(path(QStringLiteral("fw.ini")), unrelated));
        const QStringList prompts = saveProgramAs(window, QStringLiteral("fw.final.bin"));
        QCOMPARE(prompts, QStringList{promptParagraph(QStringLiteral("保存成功"))});
        QCOMPARE(readFile(path(QStringLiteral("fw.ini"))), unrelated);
        QCOMPARE(readFile(path(QStringLiteral("fw.final.ini"))), config);
        QCOMPARE(logLines(&window).mid(logLines(&window).size() - 2).first(),
                 QStringLiteral("保存参数文件 ") +
                     QDir::toNativeSeparators(path(QStringLiteral("fw.final.ini"))));
    }

    // A float's options are matched by its number: 2.0 selects the option 2, choosing an
    // option saves that number as a float, and a value none of them is shows as its number.
    void aFloatOptionListShowsNumbers()
    {
        QVERIFY(writeFile(path(QStringLiteral("opt.ini")),
                          "[common]\nparams_count=2\ntabs=A\ntab1param=1,2\n"
                          "[param1]\nvar=a 0\ntype=float\nsizeof=4\nvalue=2.0\n"
                          "options=0|停,2|二档,3|三档\n"
                          "[param2]\nvar=b 4\ntype=float\nsizeof=4\nvalue=2.5\n"
                          "options=0|停,2|二档\n"));
        QVERIFY(writeFile(path(QStringLiteral("opt.bin")),
                          le32(floatBits(2.0f)) + le32(floatBits(2.5f))));
        MainWindow window;
        QVERIFY(
            ::openPair(&window, path(QStringLiteral("opt.bin")), path(QStringLiteral("opt.ini"))));
        auto *chosen = qobject_cast<QComboBox *>(window.editor()->editorsOf(0).value(0));
        auto *unlisted = qobject_cast<QComboBox *>(window.editor()->editorsOf(1).value(0));
        QCOMPARE(chosen->currentText(), QStringLiteral("二档"));
        QCOMPARE(unlisted->currentText(), QStringLiteral("2.5 (不在选项中)"));
        // 2.0 is an option; 2.5 is none, and the check says so in numbers.
        QCOMPARE(window.findings().size(), 1);
        QCOMPARE(window.findings().first().param, 1);
        QCOMPARE(window.findings().first().text, QStringLiteral("值 2.5 不在选项中"));

        chooseOption(chosen, 2);
        QCOMPARE(window.model()->value(0), floatBits(3.0f));
        saveProgramAs(window, QStringLiteral("opt_saved.bin"));
        QCOMPARE(readFile(path(QStringLiteral("opt_saved.bin"))).toHex(),
                 (le32(floatBits(3.0f)) + le32(floatBits(2.5f))).toHex());
        const QByteArray saved = readFile(path(QStringLiteral("opt_saved.ini")));
        QVERIFY2(saved.contains("var=a 0\ntype=float\nsizeof=4\nvalue=3\n"), saved.constData());
        QVERIFY(saved.contains("value=2.5\n"));
    }
};

QTEST_MAIN(ExactValuesTest)
#include "tst_exactvalues.moc"
