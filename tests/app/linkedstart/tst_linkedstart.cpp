// The window started through a symbolic link in a folder without templates, as the
// package's /usr/bin/torvane is: it opens the template pair beside the real executable.
#include "app/mainwindow.h"
#include "app/mainwindowform.h"

#include "dialoganswerer.h"

#include <QDir>
#include <QFileInfo>
#include <QTabWidget>
#include <QTest>

class LinkedStartTest : public QObject
{
    Q_OBJECT

private slots:
    void startedThroughALinkBesideNoTemplates()
    {
        const QFileInfo started(QCoreApplication::arguments().first());
        QVERIFY2(started.isSymLink(), qPrintable(started.filePath()));
        QVERIFY(!QDir(started.absolutePath() + QStringLiteral("/Template")).exists());
    }

    void windowOpensTheTemplatesBesideTheLinkedExecutable()
    {
        DialogAnswerer answerer;
        MainWindow window;
        QVERIFY2(answerer.errors().isEmpty(),
                 qPrintable(answerer.errors().join(QLatin1Char('\n'))));
        QVERIFY(answerer.messageTexts().isEmpty());

        const QFileInfo linked(QCoreApplication::arguments().first());
        QCOMPARE(window.applicationDir(), QFileInfo(linked.symLinkTarget()).absolutePath());
        QVERIFY(
            QFileInfo::exists(window.applicationDir() + QStringLiteral("/Template/Torvane.ini")));
        QVERIFY(window.projectLoaded());
        QCOMPARE(window.form()->tabWidget->count(), 2);
    }
};

QTEST_MAIN(LinkedStartTest)
#include "tst_linkedstart.moc"
