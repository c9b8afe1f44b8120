// The window's texts in the current language: set once it is built, and again whenever the
// language changes, the form's included.
#include "mainwindow.h"

#include "mainwindowform.h"

#include "editor/editorpages.h"
#include "project/livefindings.h"
#include "project/projectmodel.h"

#include <QAction>
#include <QEvent>
#include <QPushButton>
#include <QUndoStack>

void MainWindow::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QMainWindow::changeEvent(event);
}

void MainWindow::retranslate()
{
    m_form->retranslateUi(this);
    // Marked while something is unsaved.
    setWindowTitle(windowTitle() + QStringLiteral("[*]"));
    m_form->pushButton_NewProject->setToolTip(tr("重新载入模板程序和参数文件"));
    m_form->pushButton_OpenProgram->setToolTip(tr("打开程序文件 (Ctrl+O)"));
    m_form->pushButton_OpenConfig->setToolTip(tr("打开参数文件 (Ctrl+Shift+O)"));
    m_form->pushButton_SaveProgram->setToolTip(tr("把参数写入程序并另存 (Ctrl+Shift+S)"));
    m_form->pushButton_SaveConfig->setToolTip(tr("把参数另存为参数文件 (Ctrl+S)"));
    m_form->pushButton_AutoProgram->setToolTip(tr("用烧写程序烧写已保存的程序文件 (F5)"));
    m_compareButton->setText(tr("比较文件..."));
    m_compareButton->setToolTip(tr("与另一个参数文件或程序文件比较参数值"));
    retranslateTable();
    makeUndoActions();
    checkAgainInLanguage();
    showChangeState();
}

// A finding's text is made in the language of its check, so a new language checks again:
// the pair as loaded, then each value edited since.
void MainWindow::checkAgainInLanguage()
{
    if (m_liveFindings) {
        m_liveFindings = std::make_unique<LiveFindings>(*m_model);
        for (int i = 0; i < m_model->paramCount(); ++i) {
            if (m_model->isChanged(i))
                m_liveFindings->recheck(i);
        }
    }
    takeFindings();
}

// An undo action keeps the words it was made with, so a new language needs new actions.
void MainWindow::makeUndoActions()
{
    delete m_undoAction;
    delete m_redoAction;
    m_undoAction = m_undoStack->createUndoAction(this, tr("撤销"));
    m_undoAction->setShortcuts(QKeySequence::Undo);
    m_redoAction = m_undoStack->createRedoAction(this, tr("重做"));
    m_redoAction->setShortcuts(
        {QKeySequence(Qt::CTRL + Qt::Key_Y), QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_Z)});
    addActions({m_undoAction, m_redoAction});
}
