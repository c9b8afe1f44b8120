// Auto Program on a desktop where no programmer is installed: the log says so.
#include "app/mainwindow.h"

#include "standinprogrammer.h"
#include "windowdriver.h"

#include <QTest>

class AutoProgramMissingTest : public QObject
{
    Q_OBJECT

    StandinProgrammer m_emptyDesktop; // never installed: no handler at all

private slots:
    void theLogSaysThatNoProgrammerWasFound()
    {
        MainWindow window;
        clickButton(&window, "pushButton_AutoProgram");
        const QStringList log = logLines(&window);
        QCOMPARE(log.size(), 6);
        QVERIFY(log.at(4).startsWith(QStringLiteral("开始烧写程序文件 ")));
        QCOMPARE(log.at(5), QStringLiteral("未找到烧写程序 zentaburn"));
    }
};

QTEST_MAIN(AutoProgramMissingTest)
#include "tst_autoprogram_missing.moc"
