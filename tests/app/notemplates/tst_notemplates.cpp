// The window beside an executable without its Template folder: it still opens, and a
// failing New Project keeps what an earlier load showed.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "project/projectmodel.h"

#include "dialoganswerer.h"
#include "projectfixture.h"
#include "prompttext.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QDir>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

class NoTemplatesTest : public QObject
{
    Q_OBJECT

    ProjectFixture m_files;

private slots:
    void initTestCase()
    {
        QVERIFY(
            !QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/Template")).exists());
    }

    void windowOpensEmpty()
    {
        DialogAnswerer answerer;
        answerer.answerMessageBox();
        MainWindow window;
        QVERIFY(answerer.allAnswered());
        // The missing parameter file is refused before anything of the pair is shown.
        const QString config = window.applicationDir() + QStringLiteral("/Template/Torvane.ini");
        QCOMPARE(answerer.messageTexts().size(), 1);
        QVERIFY2(answerer.messageTexts().first().startsWith(
                     cannotOpenPrompt(config, QString()).chopped(4)),
                 qPrintable(answerer.messageTexts().first()));
        QVERIFY(logLines(&window).isEmpty());
        QVERIFY(g_openState.isEmpty());
        QVERIFY(!window.projectLoaded());
        QVERIFY(window.startNewPair());
        QCOMPARE(window.form()->tabWidget->count(), 0);
    }

    void failingNewProjectKeepsTheEarlierPages()
    {
        DialogAnswerer answerer;
        answerer
            .answerMessageBox() // the start-up load
            .answerFileDialog(m_files.goodProgram())
            .answerFileDialog(m_files.goodConfig());
        MainWindow window;
        clickButton(&window, "pushButton_OpenProgram");
        clickButton(&window, "pushButton_OpenConfig");
        QVERIFY(answerer.allAnswered());
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(window.projectLoaded());
        QPointer<QLineEdit> speed = qobject_cast<QLineEdit *>(editorOf(window, 1));
        QVERIFY(speed);

        answerer
            .answerMessageBox()  // New Project cannot open the template
            .answerMessageBox()  // Save Config
            .answerMessageBox(); // Save Program
        clickButton(&window, "pushButton_NewProject");
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(!window.projectLoaded());
        QCOMPARE(window.form()->tabWidget->count(), 2);

        // The pages left over still show the earlier project, kept whole beneath them.
        QVERIFY(speed);
        typeInto(speed, QStringLiteral("99999"));
        QCOMPARE(speed->text(), QStringLiteral("6000"));
        QCOMPARE(window.model()->value(1), 6000u);

        // Auto Program would hand over the template that failed to load: it refuses too.
        answerer.answerMessageBox();
        clickButton(&window, "pushButton_SaveConfig");
        clickButton(&window, "pushButton_SaveProgram");
        clickButton(&window, "pushButton_AutoProgram");
        VERIFY_ALL_ANSWERED(answerer);
        const QString notLoaded = promptParagraph(QStringLiteral("请先打开文件！"));
        QCOMPARE(answerer.messageTexts().mid(2), QStringList({notLoaded, notLoaded, notLoaded}));
    }

    // The test before left the open state at "AllIsOpen"; a window made now has chosen
    // nothing yet.
    void aNewWindowStartsWithoutAnOpenState()
    {
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        DialogAnswerer answerer;
        answerer.answerMessageBox();
        MainWindow window;
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(g_openState.isEmpty());
    }
};

QTEST_MAIN(NoTemplatesTest)
#include "tst_notemplates.moc"
