#pragma once

#include <QAbstractButton>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QStringList>
#include <QTimer>
#include <functional>

// What a message box showed.
struct MessageBoxRecord
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

class QFileDialog;

// Chooses the path in the file dialog and accepts it, as a user typing the name would;
// tries again while the dialog, still reading its folder, stays open.
void selectFileAndAccept(QFileDialog *dialog, const QString &path);

// What a file dialog showed when it came up.
struct FileDialogRecord
{
    QString title;
    QString proposedName; // the name field's text
    QStringList nameFilters;
    QString directory; // the folder it opened in
    QString selectedNameFilter;
};

// Answers the modal dialogs that the code under test opens, in the order they were
// scripted: it watches QApplication::activeModalWidget() and handles each new one with the
// next step. A dialog that was not expected is recorded as an error and rejected. Of
// several answerers alive at once, the newest answers.
class DialogAnswerer : public QObject
{
public:
    DialogAnswerer();
    ~DialogAnswerer() override;

    // The next dialog is a message box: record it, then press the button.
    DialogAnswerer &answerMessageBox(QMessageBox::StandardButton button = QMessageBox::Ok);
    // The next dialog is a message box of buttons of its own: record it, then press the one
    // of that text.
    DialogAnswerer &answerQuestion(const QString &buttonText);
    // The next dialog is handed to step, which must close it.
    DialogAnswerer &answerWith(const std::function<void(QWidget *dialog)> &step);
    // The next popup is a menu: trigger its action of that text.
    DialogAnswerer &chooseFromMenu(const QString &actionText);
    // The next dialog is a file dialog: select the path and accept.
    DialogAnswerer &answerFileDialog(const QString &path);
    // The next dialog is a file dialog: accept the name it proposes, in the folder.
    DialogAnswerer &acceptProposalIn(const QString &folder);
    // The next dialog is a file dialog: accept the name it proposes, in the folder, with
    // its last suffix replaced by suffix (".bin").
    DialogAnswerer &acceptProposalWithSuffix(const QString &folder, const QString &suffix);
    // The next dialog is a file dialog: cancel it.
    DialogAnswerer &cancelFileDialog();

    bool allAnswered() const { return m_steps.isEmpty(); }
    const QVector<MessageBoxRecord> &messageBoxes() const { return m_messageBoxes; }
    const QVector<FileDialogRecord> &fileDialogs() const { return m_fileDialogs; }
    // The message boxes' texts, in order.
    QStringList messageTexts() const;
    const QStringList &errors() const { return m_errors; }

private:
    using Step = std::function<void(QWidget *dialog)>;
    // Records the next message box and presses the button chosen among its buttons.
    DialogAnswerer &
    pressInMessageBox(const std::function<QAbstractButton *(QMessageBox *box)> &choose);
    // Accepts the next file dialog with the path chosen from the name it proposes.
    DialogAnswerer &acceptFileDialog(const std::function<QString(const QString &proposal)> &choose);
    void answerActiveDialog();

    QTimer m_timer;
    QQueue<Step> m_steps;
    QPointer<QWidget> m_seen;
    QList<QPointer<QWidget>> m_answered;
    QVector<MessageBoxRecord> m_messageBoxes;
    QVector<FileDialogRecord> m_fileDialogs;
    QStringList m_errors;
};

// Fails the test when a dialog came that was not scripted, or a scripted one never came.
#define VERIFY_ALL_ANSWERED(answerer)                                                              \
    do {                                                                                           \
        QVERIFY2((answerer).errors().isEmpty(),                                                    \
                 qPrintable((answerer).errors().join(QLatin1Char('\n'))));                         \
        QVERIFY((answerer).allAnswered());                                                         \
    } while (false)
