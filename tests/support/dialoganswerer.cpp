#include "dialoganswerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

DialogAnswerer::DialogAnswerer()
{
    connect(&m_timer, &QTimer::timeout, this, &DialogAnswerer::answerActiveDialog);
    m_timer.start(10);
}

DialogAnswerer &DialogAnswerer::answerMessageBox(QMessageBox::StandardButton button)
{
    m_steps.enqueue([this, button](QWidget *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        if (!box) {
            m_errors << QStringLiteral("expected a message box, got %1")
                            .arg(QLatin1String(dialog->metaObject()->className()));
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return;
        }
        m_messageBoxes.append(
            {box->windowTitle(), box->text(), box->icon(), box->standardButtons()});
        QAbstractButton *answer = box->button(button);
        if (answer)
            QMetaObject::invokeMethod(answer, "click", Qt::QueuedConnection);
        else
            QMetaObject::invokeMethod(box, "reject", Qt::QueuedConnection);
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::answerFileDialog(const QString &path)
{
    m_steps.enqueue([this, path](QWidget *dialog) {
        auto *fileDialog = qobject_cast<QFileDialog *>(dialog);
        if (!fileDialog) {
            m_errors << QStringLiteral("expected a file dialog for %1").arg(path);
            QMetaObject::invokeMethod(dialog, "reject", Qt::QueuedConnection);
            return;
        }
        fileDialog->selectFile(path);
        // Queued: an overwrite question raised by accept() runs its own event loop, in
        // which this timer must be able to fire again.
        QMetaObject::invokeMethod(fileDialog, "accept", Qt::QueuedConnection);
    });
    return *this;
}

DialogAnswerer &DialogAnswerer::cancelFileDialog()
{
    m_steps.enqueue([this](QWidget *dialog) {
        if (!qobject_cast<QFileDialog *>(dialog))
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
    QWidget *dialog = QApplication::activeModalWidget();
    if (!dialog || m_answered.contains(dialog))
        return;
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
