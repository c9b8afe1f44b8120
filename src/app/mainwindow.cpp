#include "mainwindow.h"

#include "languageswitch.h"
#include "mainwindowform.h"
#include "messages.h"

#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "project/livefindings.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QStatusBar>
#include <QTextBrowser>
#include <QThread>

QString g_openState;

static void initResources()
{
    Q_INIT_RESOURCE(torvane);
}

MainWindow::MainWindow(QWidget *parent) : QMainWindow(parent), m_form(new MainWindowForm)
{
    setUp();
    on_pushButton_NewProject_clicked();
}

MainWindow::MainWindow(const QString &programPath, const QString &configPath, QWidget *parent)
    : QMainWindow(parent), m_form(new MainWindowForm)
{
    setUp();
    openPair(programPath, configPath);
}

// The window and its form, before any pair is loaded.
void MainWindow::setUp()
{
    initResources();
    // The open state describes this window's choice of files; a window made after an
    // earlier one (as tests make them) starts from none as the first one did.
    g_openState.clear();
    m_form->setupUi(this);
    m_editor = new EditorPages(m_form->tabWidget, this);
    setUpEditing();
    setUpButtons();
    statusBar()->addPermanentWidget(new LanguageSwitch(this));
    retranslate();
    setStyleSheet(QStringLiteral("QMessageBox > QLabel {margin-top:10px; margin-bottom:10px;}"));
    resize(1280, 800);
    qDebug() << "Thread:" << QThread::currentThreadId() << "MainWindow::MainWindow()";
}

MainWindow::~MainWindow()
{
    // The pages go while this is still a MainWindow: hiding the window as it is destroyed
    // takes the focus from a field, whose finished editing would reach the project and,
    // through it, this half-destroyed window.
    m_editor->clear();
    showProjectInTable();
    delete m_form;
}

void MainWindow::appendLog(QString message)
{
    m_form->textBrowser->append(Messages::logLine(QDateTime::currentDateTime(), message));
    m_form->textBrowser->moveCursor(QTextCursor::End, QTextCursor::MoveAnchor);
}

void MainWindow::prompt(const QString &message)
{
    QMessageBox::warning(this, tr("提示"), message, QMessageBox::Ok, QMessageBox::NoButton);
}

QString MainWindow::applicationDir() const
{
    return QCoreApplication::applicationDirPath();
}
