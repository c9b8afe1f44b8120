// A keystroke in a field of the real window over a generated pair of 2,000 shown
// parameters whose every value the image holds otherwise, so every parameter has a finding:
// the value reaches the model, the parameter's findings are checked again, and the
// findings count, the row's marks and the table's notes follow, laid out and painted. With
// the findings list open, the list is filled again as well. The keystrokes type a digit and
// take it back, so each one changes the value and the finding's text.
#include "generate.h"
#include "settle.h"

#include "app/findingsdialog.h"
#include "app/mainwindow.h"
#include "app/mainwindowform.h"
#include "app/startup.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

constexpr int paramCount = 2000;

} // namespace

class FieldKeystrokeBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The window remembers choices in the user's settings; these runs keep their own.
        QVERIFY(m_settings.isValid());
        for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
            QSettings::setPath(format, QSettings::UserScope, m_settings.path());
        applyStyle();
        QVERIFY(m_dir.isValid());
        const GeneratedProject files = generateProject(m_dir.path(), paramCount);
        m_window = std::make_unique<MainWindow>(files.imagePath, files.parameterPath);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_findingsButton =
            m_window->findChild<QPushButton *>(QStringLiteral("pushButton_Findings"));
        QVERIFY(m_findingsButton);
        QVERIFY(m_findingsButton->text().contains(QString::number(paramCount)));
        const auto *page =
            qobject_cast<QScrollArea *>(m_window->form()->tabWidget->currentWidget());
        QVERIFY(page);
        m_field = page->widget()->findChild<QLineEdit *>();
        QVERIFY(m_field);
        m_field->setFocus();
        m_field->end(false);
        settle(m_window.get());
    }

    void fieldKeystroke_data()
    {
        QTest::addColumn<bool>("listOpen");
        QTest::newRow("findings list closed") << false;
        QTest::newRow("findings list open") << true;
    }

    void fieldKeystroke()
    {
        QFETCH(bool, listOpen);
        if (listOpen)
            m_findingsButton->click();
        else if (QDialog *list = m_window->findingsDialog())
            list->hide();
        m_field->activateWindow();
        m_field->setFocus();
        settle(m_window.get());
        const QString before = m_field->text();
        int keystroke = 0;
        QBENCHMARK
        {
            QTest::keyClick(m_field, keystroke++ % 2 ? Qt::Key_Backspace : Qt::Key_1);
            QVERIFY(settle(m_window.get()) > 0);
        }
        if (keystroke % 2)
            QTest::keyClick(m_field, Qt::Key_Backspace);
        QCOMPARE(m_field->text(), before);
        QCOMPARE(m_window->findingsDialog() && m_window->findingsDialog()->isVisible(), listOpen);
        qInfo("rows built: %d", paramCount);
    }

private:
    QTemporaryDir m_settings;
    QTemporaryDir m_dir;
    std::unique_ptr<MainWindow> m_window;
    QPushButton *m_findingsButton = nullptr;
    QLineEdit *m_field = nullptr;
};

QTEST_MAIN(FieldKeystrokeBench)
#include "bench_fieldkeystroke.moc"
