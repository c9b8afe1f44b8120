// A file that describes no parameters loads as the empty editor it reads as, and the load
// says what it is instead of passing it over in silence.
#include "app/mainwindow.h"
#include "project/paircheck.h"

#include "savingfixture.h"
#include "testfiles.h"
#include "windowdriver.h"

#include <QPushButton>
#include <QTest>

// Each row writes a file that the loader cannot take for a parameter file and opens it with the
// fixture's program. The test expects exactly one finding of that kind, with a fixed text.
class NotAParameterFileTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;

private slots:
    // The three rows are a file of zero bytes, 2048 bytes of noise, and a short INI text that has
    // neither a [common] section nor a params_count key.
    void itIsNamedByTheLoadsFindings_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray random;
        quint32 seed = 2026;
        for (int i = 0; i < 2048; ++i) {
            // This is a linear congruential step from a fixed seed, so every run sees the same
            // bytes. Only the top byte of the state is kept.
            seed = seed * 1103515245u + 12345u;
            random.append(char((seed >> 24) | 0x01)); // no NUL pair: not UTF-16
        }
        QTest::newRow("an empty file") << QByteArray();
        QTest::newRow("random bytes") << random;
        QTest::newRow("settings of another program")
            << QByteArray("[window]\nwidth=800\nheight=600\n");
    }

    void itIsNamedByTheLoadsFindings()
    {
        QFETCH(QByteArray, content);
        const QString config = m_files.path(QStringLiteral("other.ini"));
        QVERIFY(writeFile(config, content));
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), config));
        // The load counts as loaded even though nothing in the file was recognised.
        QVERIFY(window.projectLoaded());
        QCOMPARE(window.findings().size(), 1);
        QCOMPARE(window.findings().first().kind, FindingKind::NotAParameterFile);
        // The text names both markers whose absence decides the case: the [common] section and the
        // params_count key.
        const QString text = QStringLiteral("不是参数文件: 没有 [common] 或 params_count");
        QCOMPARE(window.findings().first().text, text);
        const QStringList log = logLines(&window);
        // The last two log lines must be the finding's text, then the summary that counts one
        // problem.
        QCOMPARE(log.mid(log.size() - 2),
                 QStringList({text, QStringLiteral("检查发现 1 个问题, 详见“检查结果”")}));
    }

    // Other findings may appear here. Only this kind must not.
    void theTemplatesAreParameterFiles()
    {
        MainWindow window;
        QVERIFY(openPair(&window, m_files.program(), m_files.config()));
        for (const Finding &finding : window.findings())
            QVERIFY(finding.kind != FindingKind::NotAParameterFile);
    }
};

QTEST_MAIN(NotAParameterFileTest)
#include "tst_notaparameterfile.moc"
