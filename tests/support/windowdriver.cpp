/*
 * Helpers that let window tests act on a window through real mouse, key and context-menu events
 * and read back its activity log. Widgets are found by object name, and a missing one ends the run
 * through qFatal instead of failing quietly. openPair needs its dialog answers registered before
 * the clicks that open the dialogs. The log readers assume every log line starts with a
 * 24-character time stamp, which they cut off.
 */
#include "windowdriver.h"

#include "dialoganswerer.h"

#include <QApplication>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

void clickButton(QWidget *window, const char *objectName)
{
    auto *button = window->findChild<QPushButton *>(QLatin1String(objectName));
    if (!button)
        qFatal("no button %s", objectName);
    QTest::mouseClick(button, Qt::LeftButton);
}

bool openPair(QWidget *window, const QString &program, const QString &config)
{
    DialogAnswerer answerer;
    // The answers are queued in the order the dialogs come, program first and then config, because
    // each click opens a modal dialog that only an answer closes.
    answerer.answerFileDialog(program).answerFileDialog(config);
    clickButton(window, "pushButton_OpenProgram");
    clickButton(window, "pushButton_OpenConfig");
    return answerer.allAnswered() && answerer.errors().isEmpty();
}

void typeInto(QWidget *lineEdit, const QString &text)
{
    auto *edit = qobject_cast<QLineEdit *>(lineEdit);
    if (!edit)
        qFatal("typing into something that is no line edit");
    // Selecting everything first makes the typed text replace the old text. For empty text, Delete
    // clears the selection, since typing nothing would leave the old text in place.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        QTest::keyClicks(edit, text);
    QTest::keyClick(edit, Qt::Key_Return);
}

void chooseOption(QWidget *comboBox, int row)
{
    auto *combo = qobject_cast<QComboBox *>(comboBox);
    if (!combo || row < 0 || row >= combo->count())
        qFatal("no option %d to choose", row);
    // Home always starts from row 0, so the number of Down presses equals the row. For row 2 that
    // is Home, Down, Down.
    QTest::keyClick(combo, Qt::Key_Home);
    for (int i = 0; i < row; ++i)
        QTest::keyClick(combo, Qt::Key_Down);
}

void openMenuOf(QWidget *editor)
{
    // The point (2, 2) lies just inside the editor's top-left corner, and its global position is
    // worked out from it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(2, 2),
                            editor->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(editor, &event);
}

QStringList logLines(QWidget *window)
{
    auto *log = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    const QString text = log->toPlainText();
    // The check comes first because splitting an empty text gives one empty line, not none.
    if (text.isEmpty())
        return {};
    QStringList lines;
    // "yyyy-MM-dd hh:mm:ss.zzz " is 24 characters.
    for (const QString &line : text.split(QLatin1Char('\n')))
        lines << line.mid(24);
    return lines;
}

QStringList orangeLogLines(QWidget *window)
{
    const QColor orange(QStringLiteral("orange"));
    auto *log = window->findChild<QTextBrowser *>(QStringLiteral("textBrowser"));
    QStringList lines;
    for (QTextBlock block = log->document()->begin(); block.isValid(); block = block.next()) {
        bool allOrange = true;
        // The time stamp and the space after it come first, in the log's own colour.
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            // Only fragments that run past the 24-character stamp are checked. A fragment covering
            // characters 0 to 23 ends at 24 and is skipped, whatever its colour.
            if (part.position() + part.length() - block.position() > 24 &&
                part.charFormat().foreground().color() != orange)
                allOrange = false;
        }
        // block.length() counts the block separator, so a length of 25 is a bare stamp. Lines with
        // no message are not listed.
        if (allOrange && block.length() > 25)
            lines << block.text().mid(24);
    }
    return lines;
}
