// The editor's widgets and the project agree at every moment, however a widget's content
// changed: typed, or set from code. What a field shows is what the saves write, what the
// marks and the questions count, and what undo puts back.
#include "app/mainwindow.h"
#include "editor/editorpages.h"
#include "params/profilefile.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "savingfixture.h"
#include "windowdriver.h"

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QStatusBar>
#include <QTest>
#include <QUndoStack>

namespace {

// value(0) gives the first widget bound to the parameter index, or null when that parameter has no
// editor.
QWidget *editorOf(const MainWindow &window, int index)
{
    return window.editor()->editorsOf(index).value(0);
}

// What the widget shows, as a save would read it: a line edit's text, a combo box's value.
QString shownBy(QWidget *editor)
{
    // Anything that is not a line edit is treated as a combo box. Its currentData is the option's
    // value, not its label, so picking option 2 reads "2".
    if (auto *edit = qobject_cast<QLineEdit *>(editor))
        return edit->text();
    return qobject_cast<QComboBox *>(editor)->currentData().toString();
}

// Changes a widget's content as the row's "how" says: "type" as a user does, "code" as
// assistive technology or an automation tool does, with setText or setCurrentIndex.
void change(QWidget *editor, const QString &how, const QString &text)
{
    // For a combo box, "type" goes through the keyboard helper and "code" sets the index directly;
    // the input is the option's row. For a line edit, "code" uses setText, which emits textChanged
    // but never textEdited, so the binding has to follow programmatic changes as well.
    if (auto *combo = qobject_cast<QComboBox *>(editor)) {
        if (how == QLatin1String("type"))
            chooseOption(combo, text.toInt());
        else
            combo->setCurrentIndex(text.toInt());
    } else if (how == QLatin1String("type")) {
        typeInto(editor, text);
    } else {
        qobject_cast<QLineEdit *>(editor)->setText(text);
    }
}

// Sections are numbered from one, so parameter index 1 is read from [param2] under the key value.
QString savedValue(const QString &config, int index)
{
    return QString::fromUtf8(ProfileFile(config).readProfileString(
        QByteArrayLiteral("param") + QByteArray::number(index + 1), QByteArrayLiteral("value")));
}

} // namespace

class BindingTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

private slots:
    // Columns: the parameter index, how it is changed, the input, what the field then shows, and
    // what the saved file holds. Index 0 is an option list, 1 a number limited to 100~6000, 2 a
    // float, and 3 a hexadecimal field.
    void everyKindOfFieldIsSavedAsShown_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("saved");
        QTest::newRow("an option picked with the keyboard") << 0 << "type"
                                                            << "2"
                                                            << "2"
                                                            << "2";
        QTest::newRow("an option set from code") << 0 << "code"
                                                 << "2"
                                                 << "2"
                                                 << "2";
        QTest::newRow("a number typed") << 1 << "type"
                                        << "4000"
                                        << "4000"
                                        << "4000";
        QTest::newRow("a number set from code") << 1 << "code"
                                                << "4000"
                                                << "4000"
                                                << "4000";
        // 9000 lies above 6000, so the field shows 6000 and 6000 is saved, whether the value was
        // typed or set from code.
        QTest::newRow("a number typed past its range") << 1 << "type"
                                                       << "9000"
                                                       << "6000"
                                                       << "6000";
        QTest::newRow("a number set from code past its range") << 1 << "code"
                                                               << "9000"
                                                               << "6000"
                                                               << "6000";
        QTest::newRow("a float typed") << 2 << "type"
                                       << "15.7777"
                                       << "15.7777"
                                       << "15.7777";
        QTest::newRow("a float set from code") << 2 << "code"
                                               << "15.7777"
                                               << "15.7777"
                                               << "15.7777";
        // The hexadecimal field shows "0x10" as typed, but the save writes it padded to eight
        // digits, as "0x00000010".
        QTest::newRow("a hexadecimal number typed") << 3 << "type"
                                                    << "0x10"
                                                    << "0x10"
                                                    << "0x00000010";
        QTest::newRow("a hexadecimal number set from code") << 3 << "code"
                                                            << "0x10"
                                                            << "0x10"
                                                            << "0x00000010";
    }

    // Changed, saved, undone and closed: the file, the marks, the title and the question
    // all follow what the field shows.
    void everyKindOfFieldIsSavedAsShown()
    {
        QFETCH(int, index);
        QFETCH(QString, how);
        QFETCH(QString, input);
        QFETCH(QString, shown);
        QFETCH(QString, saved);
        MainWindow window;
        // Opens motor.bin with motor.ini. Before any change the title carries no "[*]".
        QVERIFY(m_files.open(window, m_files.config()));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0"));
        QWidget *editor = editorOf(window, index);
        const QString loaded = shownBy(editor);
        change(editor, how, input);
        QCOMPARE(shownBy(editor), shown);
        // One change gives one changed mark and one unsaved parameter. The window is then modified
        // and its title carries "[*]".
        QCOMPARE(window.model()->isChanged(index), true);
        QCOMPARE(window.model()->unsavedCount(), 1);
        QVERIFY(window.isWindowModified());
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0[*]"));

        const QString target = m_files.path(QStringLiteral("bound.ini"));
        // Removed so that a file left by an earlier data row cannot be what savedValue reads.
        QFile::remove(target);
        DialogAnswerer answerer;
        // The save takes the file dialog's path first, then acknowledges the message box that
        // follows.
        answerer.answerFileDialog(target).answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(savedValue(target, index), saved);
        // Saved: nothing is unsaved, the title is the form's again, the mark stays.
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0"));
        QVERIFY(!window.isWindowModified());
        // The mark compares with the loaded values and so survives the save. The unsaved count
        // compares with the last save and drops to 0.
        QVERIFY(window.model()->isChanged(index));
        QVERIFY(window.statusText().contains(QStringLiteral("已修改 1 · 未保存 0")));

        // Undone as far as it goes: the field shows the loaded value, which is now unsaved.
        while (window.undoStack()->canUndo())
            window.undoStack()->undo();
        // After every undo the field equals the loaded value, so the mark goes. It now differs
        // from the file just saved, which is why the title carries "[*]" again.
        QCOMPARE(shownBy(editor), loaded);
        QVERIFY(!window.model()->isChanged(index));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0[*]"));
        DialogAnswerer closing;
        // Answering 取消 makes close() return false. The question counts the one parameter that
        // differs from the last save.
        closing.answerQuestion(QStringLiteral("取消"));
        QVERIFY(!window.close());
        VERIFY_ALL_ANSWERED(closing);
        QCOMPARE(closing.messageTexts().value(0),
                 QStringLiteral(
                     "<p style='line-height:30px'>有 1 个参数的修改尚未保存, 是否先保存?</p>"));
    }

    // A text set from code is checked at once, as one step, with the range's own rule.
    void aTextSetFromCodeIsRangeCheckedAsOneStep_data()
    {
        // The range text replaces "range=100~6000" in a copy of the fixture's config, so each row
        // runs against its own rule.
        QTest::addColumn<QString>("range");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above the range") << "100~6000"
                                         << "9000"
                                         << "6000";
        // With the bounds given as 10~5, the value 7 is shown as 5.
        QTest::newRow("bounds in the wrong order") << "10~5"
                                                   << "7"
                                                   << "5";
        // A text that is no number is kept as it stands, without replacement.
        QTest::newRow("a text that is no number stays") << "100~6000"
                                                        << "abc"
                                                        << "abc";
        QTest::newRow("in range") << "100~6000"
                                  << "150"
                                  << "150";
    }

    void aTextSetFromCodeIsRangeCheckedAsOneStep()
    {
        QFETCH(QString, range);
        QFETCH(QString, text);
        QFETCH(QString, shown);
        const QString config = m_files.path(QStringLiteral("range.ini"));
        QVERIFY(writeFile(config, SavingFixture::configText().replace("range=100~6000",
                                                                      "range=" + range.toUtf8())));
        MainWindow window;
        QVERIFY(m_files.open(window, config));
        auto *edit = qobject_cast<QLineEdit *>(editorOf(window, 1));
        // A single setText both sets and checks the value. The model matches the field, and the
        // stack holds one entry, so one undo goes straight back to the loaded 3000.
        edit->setText(text);
        QCOMPARE(edit->text(), shown);
        QCOMPARE(window.model()->text(1), shown);
        QCOMPARE(window.undoStack()->count(), 1);
        window.undoStack()->undo();
        QCOMPARE(edit->text(), QStringLiteral("3000"));
        QCOMPARE(window.model()->text(1), QStringLiteral("3000"));
    }

    // The model's changes reach every row of a parameter, and none comes back as an edit.
    void aChangeOfTheModelIsShownWithoutEcho()
    {
        // Typing 4000 gives one command. Undo and redo then set the field from the model. If that
        // setting came back as a new edit, the stack would grow and the redo history would be
        // lost; a count of 1 at index 1 shows it did not.
        MainWindow window;
        QVERIFY(m_files.open(window, m_files.config()));
        auto *edit = qobject_cast<QLineEdit *>(editorOf(window, 1));
        typeInto(edit, QStringLiteral("4000"));
        QCOMPARE(window.undoStack()->count(), 1);
        window.undoStack()->undo();
        window.undoStack()->redo();
        QCOMPARE(edit->text(), QStringLiteral("4000"));
        QCOMPARE(window.undoStack()->count(), 1);
        QCOMPARE(window.undoStack()->index(), 1);
    }

    // The range check's replacement is said in the status bar, never in the log.
    void aClampIsNotedInTheStatusBar()
    {
        // 25000 is above 100~6000. The status bar names the parameter, the typed value, the range
        // and the 6000 that replaced it, and the log stays exactly as it was before.
        MainWindow window;
        QVERIFY(m_files.open(window, m_files.config()));
        const QStringList before = logLines(&window);
        typeInto(editorOf(window, 1), QStringLiteral("25000"));
        QCOMPARE(window.statusBar()->currentMessage(),
                 QStringLiteral("最高转速: 25000 超出范围 100~6000，已改为 6000"));
        QCOMPARE(logLines(&window), before);
    }

    // The title and the close question after each save, and after an edit following it.
    void aSaveClearsTheTitleMarker_data()
    {
        // Each save button is tried with its own target file. Either save must clear the unsaved
        // state that both edits left.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::newRow("Save Config") << "pushButton_SaveConfig"
                                     << "titled.ini";
        QTest::newRow("Save Program") << "pushButton_SaveProgram"
                                      << "titled.bin";
    }

    void aSaveClearsTheTitleMarker()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        // Removed so that each row saves into a fresh file.
        QFile::remove(m_files.path(target));
        MainWindow window;
        QVERIFY(m_files.open(window, m_files.config()));
        // Two parameters are edited, indexes 1 and 3. After the save both stay marked, with 0
        // unsaved.
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        typeInto(editorOf(window, 3), QStringLiteral("0x10"));
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.path(target)).answerMessageBox();
        // The button's object name is passed as Latin-1 characters, as clickButton takes it.
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0"));
        QVERIFY(window.statusText().contains(QStringLiteral("已修改 2 · 未保存 0")));
        // Nothing unsaved: closing asks nothing.
        typeInto(editorOf(window, 1), QStringLiteral("5000"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0[*]"));
        DialogAnswerer closing;
        closing.answerQuestion(QStringLiteral("放弃修改"));
        QVERIFY(window.close());
        VERIFY_ALL_ANSWERED(closing);
        QVERIFY(closing.messageTexts().value(0).contains(QStringLiteral("有 1 个参数")));
    }
};

QTEST_MAIN(BindingTest)
#include "tst_binding.moc"
