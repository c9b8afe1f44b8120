// The window beside an executable without its Template folder: it still opens, and a
// failing New Project keeps what an earlier load showed.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"

#include "dialoganswerer.h"
#include "projectfixture.h"
#include "windowdriver.h"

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
        // The missing parameter file reads as a file without parameters; the missing
        // program file cannot be opened.
        const QString program = window.applicationDir() + QStringLiteral("/Template/Torvane.bin");
        QCOMPARE(answerer.messageTexts(),
                 QStringList{QStringLiteral("<p style='line-height:30px'>无法打开:") +
                             QDir::toNativeSeparators(program) + QStringLiteral("</p>")});
        QCOMPARE(logLines(&window),
                 QStringList({QStringLiteral("新建参数文件"), QStringLiteral("芯片型号 ")}));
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
        QPointer<QLineEdit> speed = qobject_cast<QLineEdit *>(window.params().at(1).widget);
        QVERIFY(speed);

        answerer
            .answerMessageBox()  // New Project cannot open the template
            .answerMessageBox()  // Save Config
            .answerMessageBox(); // Save Program
        clickButton(&window, "pushButton_NewProject");
        QCOMPARE(g_openState, QStringLiteral("AllIsOpen"));
        QVERIFY(!window.projectLoaded());
        QCOMPARE(window.form()->tabWidget->count(), 2);

        // The pages left over no longer belong to the table: their range check does nothing.
        QVERIFY(speed);
        speed->setText(QStringLiteral("99999"));
        emit speed->editingFinished();
        QCOMPARE(speed->text(), QStringLiteral("99999"));

        clickButton(&window, "pushButton_SaveConfig");
        clickButton(&window, "pushButton_SaveProgram");
        VERIFY_ALL_ANSWERED(answerer);
        const QString notLoaded = QStringLiteral("<p style='line-height:30px'>请先打开文件！</p>");
        QCOMPARE(answerer.messageTexts().mid(2), QStringList({notLoaded, notLoaded}));
    }
};

QTEST_MAIN(NoTemplatesTest)
#include "tst_notemplates.moc"
