#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>

namespace {

QString nameField(QFileDialog *dialog)
{
    auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    return name ? name->text() : QString();
}

FileDialogRecord recordOf(QFileDialog *dialog)
{
    return {dialog->windowTitle(), nameField(dialog), dialog->nameFilters(),
            dialog->directory().absolutePath(), dialog->selectedNameFilter()};
}

// Answerers alive at once, oldest first; only the newest one answers, so that one made for
// a later step is not raced by an earlier one that has nothing left to do.
QList<DialogAnswerer *> liveAnswerers;

} // namespace

void selectFileAndAccept(QFileDialog *dialog, const QString &path)
{
    dialog->selectFile(path);
    // selectFile leaves the name field alone while it has the focus: type the name there
    // as a user would.
    if (!dialog->selectedFiles().contains(path)) {
        if (auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
            name->setText(QFileInfo(path).fileName());
    }
    static_cast<QDialog *>(dialog)->accept(); // protected in QFileDialog, public in QDialog
    // While the dialog still reads its folder it may drop the selection and stay open:
    // select again until it closes.
    QTimer::singleShot(50, dialog, [dialog, path] {
        if (dialog->isVisible())
            selectFileAndAccept(dialog, path);
    });
}

DialogAnswerer::~DialogAnswerer()
{
    liveAnswerers.removeOne(this);
}

DialogAnswerer::DialogAnswerer()
{
    liveAnswerers.append(this);
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::answerActiveDialog);
    m_timer.start(10);
}

DialogAnswerer &DialogAnswerer::answerMessageBox(QMessageBox::StandardButton button)
{
    return pressInMessageBox([button](QMessageBox *box) { return box->button(button); });
}

DialogAnswerer &DialogAnswerer::answerQuestion(const QString &buttonText)
{
    return pressInMessageBox([buttonText](QMessageBox *box) -> QAbstractButton * {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == buttonText)
                return button;
        }
        return nullptr;
    });
}

DialogAnswerer &
DialogAnswerer::pressInMessageBox(const std::function<QAbstractButton *(QMessageBox *)> &choose)
{
    m_steps.enqueue([this, choose](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            m_errors << QStringLiteral("expected a message box, got %1")
                            .arg(QLatin1String(dialog->metaObject()->className()));
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return;
        }
        m_messageBoxes.append(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        QAbstractButton *answer = choose(box);
        if (answer) {
            QMetaObject::invokeMethod(answer, "click", Qt::QueuedConnection);
        } else {
            m_errors << QStringLiteral("the message box has no such button: ") + box->text();
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
        }
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::answerWith(const std::function<void(QWidget *)> &step)
{
    m_steps.enqueue(step);
    return *this;
}

DialogAnswerer &DialogAnswerer::chooseFromMenu(const QString &actionText)
{
    m_steps.enqueue([this, actionText](QWidget *popup) {
        auto *menu = qobject_cast<QMenu *>(popup);
        QAction *chosen = nullptr;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            if (action->text() == actionText)
                chosen = action;
        }
        if (!chosen || !chosen->isEnabled()) {
            m_errors << QStringLiteral("no enabled menu action ") + actionText;
            popup->close();
            return;
        }
        QTimer::singleShot(0, menu, [menu, chosen] {
            menu->close();
            chosen->trigger();
        });
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::answerFileDialog(const QString &path)
{
    return acceptFileDialog([path](const QString &) { return path; });
}

DialogAnswerer &DialogAnswerer::acceptProposalIn(const QString &folder)
{
    return acceptFileDialog(
        [folder](const QString &proposal) { return QDir(folder).filePath(proposal); });
}

DialogAnswerer &DialogAnswerer::acceptProposalWithSuffix(const QString &folder,
                                                         const QString &suffix)
{
    return acceptFileDialog([folder, suffix](const QString &proposal) {
        return QDir(folder).filePath(proposal.left(proposal.lastIndexOf(QLatin1Char('.'))) +
                                     suffix);
    });
}

DialogAnswerer &
DialogAnswerer::acceptFileDialog(const std::function<QString(const QString &)> &choose)
{
    m_steps.enqueue([this, choose](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        if (!fileDialog) {
            m_errors << QStringLiteral("expected a file dialog, got %1")
                            .arg(QLatin1String(dialog->metaObject()->className()));
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return;
        }
        const QString proposal = nameField(fileDialog);
        m_fileDialogs.append(recordOf(fileDialog));
        const QString path = choose(proposal);
        // Not from this timer's slot: an overwrite question raised by accept() runs its own
        // event loop, in which this timer must be able to fire again.
        QTimer::singleShot(0, fileDialog,
                           [fileDialog, path] { selectFileAndAccept(fileDialog, path); });
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::cancelFileDialog()
{
    m_steps.enqueue([this](QWidget *dialog) {
        if (auto *fileDialog = qobject_cast<QFileDialog *>(dialog))
            m_fileDialogs.append(recordOf(fileDialog));
        else
            m_errors << QStringLiteral("expected a file dialog to cancel");
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
    });
    return *this;
}

QStringList DialogAnswerer::messageTexts() const
{
    QStringList texts;
    for (const MessageBoxRecord &record : m_messageBoxes)
        texts << record.text;
    return texts;
}

void DialogAnswerer::answerActiveDialog()
{
    // A menu that is open (a popup) goes first: it is what a user would answer.
    QWidget *dialog = QApplication::activePopupWidget();
    if (!dialog)
        dialog = QApplication::activeModalWidget();
    if (liveAnswerers.last() != this || !dialog || m_answered.contains(dialog))
        return;
    // A dialog seen for the first time may still be inside show(), before its event loop
    // runs: an answer then would hide it for good. Answer it on the next tick.
    if (m_seen != dialog) {
        m_seen = dialog;
        return;
    }
    m_answered.append(dialog);
    if (m_steps.isEmpty()) {
        m_errors << QStringLiteral("unexpected dialog %1: %2")
                        .arg(QLatin1String(dialog->metaObject()->className()),
                             qobject_cast<QMessageBox *>(dialog)
                                 ? qobject_cast<QMessageBox *>(dialog)->text()
                                 : dialog->windowTitle());
        QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
        return;
    }
    m_steps.dequeue()(dialog);
}
