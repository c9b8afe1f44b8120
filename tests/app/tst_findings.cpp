// The check of a pair on the real window: its findings after a load, on their rows and in
// 检查结果; values taken from the image or from another file; each save read back.
#include "app/comparedialog.h"
#include "app/findingsdialog.h"
#include "app/language.h"
#include "app/mainwindow.h"
#include "params/valuetext.h"
#include "project/projectmodel.h"

#include "chinesetext.h"
#include "dialoganswerer.h"
#include "prompttext.h"
#include "savingfixture.h"
#include "windowdriver.h"
#include "windowparts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <algorithm>

namespace {

// The fixture's pair, with the speed limit at 9000 in the parameter file: out of its range
// 100~6000, and not the 3000 the image holds.
QByteArray mismatchedConfig()
{
    // QByteArray::replace changes every occurrence, so this relies on value=3000 appearing only in
    // the speed limit's section.
    return SavingFixture::configText().replace("value=3000", "value=9000");
}

} // namespace

// m_config is the mismatched parameter file, written once in initTestCase and opened with the
// fixture's program by most tests.
class FindingsTest : public QObject
{
    Q_OBJECT

    SavingFixture m_files;
    QString m_config;

    void openPair(MainWindow &window, const QString &config)
    {
        QVERIFY(::openPair(&window, m_files.program(), config));
        QVERIFY(window.projectLoaded());
    }

private slots:
    void initTestCase()
    {
        // The mismatched file is written beside the fixture's files before any test runs.
        m_config = m_files.path(QStringLiteral("mismatched.ini"));
        QVERIFY(writeFile(m_config, mismatchedConfig()));
    }

    // One value, two findings: the speed limit's 9000 is out of its range and also differs from
    // the 3000 in the image.
    void findingsAreLoggedListedAndMarked()
    {
        MainWindow window;
        openPair(window, m_config);
        const QVector<Finding> &findings = window.findings();
        QVERIFY(std::any_of(findings.cbegin(), findings.cend(), [](const Finding &finding) {
            return finding.kind == FindingKind::OutOfRange && finding.param == 1;
        }));
        QVERIFY(std::any_of(findings.cbegin(), findings.cend(), [](const Finding &finding) {
            return finding.kind == FindingKind::ImageDiffers && finding.param == 1;
        }));
        // The load ends with one log line giving the number of findings.
        QCOMPARE(logLines(&window).last(),
                 QStringLiteral("检查发现 %1 个问题, 详见“检查结果”").arg(findings.size()));
        QWidget *speed = editorOf(window, 1);
        QVERIFY(
            speed->toolTip().contains(QStringLiteral("程序中的值 3000 与参数文件的值 9000 不同")));
        // Only the mismatched value's tooltip names the image's value.
        QVERIFY(!editorOf(window, 0)->toolTip().contains(QStringLiteral("程序中的值")));

        // 检查结果 lists them; a click on one brings its row to the front.
        window.show();
        auto *button = window.findChild<QPushButton *>(QStringLiteral("pushButton_Findings"));
        // The button's label carries the same count.
        QCOMPARE(button->text(), QStringLiteral("检查结果 (%1)").arg(findings.size()));
        QTest::mouseClick(button, Qt::LeftButton);
        QTableWidget *table = window.findingsDialog()->table();
        QVERIFY(window.findingsDialog()->isVisible());
        QCOMPARE(table->rowCount(), findings.size());
        int speedRow = -1;
        // Rows are labelled from 1, so parameter 1 is "#2"; the loop stops at the first match.
        for (int row = 0; row < table->rowCount() && speedRow < 0; ++row) {
            if (table->item(row, 0)->text() == QStringLiteral("#2 最高转速"))
                speedRow = row;
        }
        QVERIFY(speedRow >= 0);
        // Focus is moved to another row first, so the check below proves the click moved it.
        editorOf(window, 3)->setFocus();
        emit table->cellClicked(speedRow, 1);
        QCOMPARE(QApplication::focusWidget(), speed);
    }

    // A value finding leaves as its value is mended and comes back when that is undone; the
    // count, the row's tooltip and the list follow.
    void aFindingFollowsItsValue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("typed into range") << "type";
        QTest::newRow("taken from the image") << "image";
    }

    // Both ways of mending the speed limit must clear its two findings, and one undo must bring
    // back the count, the button label, the list and the tooltip.
    void aFindingFollowsItsValue()
    {
        QFETCH(QString, how);
        MainWindow window;
        openPair(window, m_config);
        auto *button = window.findChild<QPushButton *>(QStringLiteral("pushButton_Findings"));
        const int before = window.findings().size();
        const QString outOfRange = QStringLiteral("超出范围 100~6000: 9000");
        QWidget *speed = editorOf(window, 1);
        QVERIFY(speed->toolTip().contains(outOfRange));
        window.show();
        QTest::mouseClick(button, Qt::LeftButton);
        if (how == QLatin1String("type")) {
            // 3000 clears both findings at once: it is within 100~6000 and equals the image's
            // value.
            typeInto(speed, QStringLiteral("3000")); // in range, and what the image holds
        } else {
            DialogAnswerer answerer;
            // The menu entry that takes every value from the image.
            answerer.chooseFromMenu(QStringLiteral("全部从程序读取"));
            openMenuOf(speed);
            VERIFY_ALL_ANSWERED(answerer);
        }
        const int mended = window.findings().size();
        // At least two findings go; more may go, since taking every value from the image can mend
        // other rows too.
        QVERIFY(mended <= before - 2); // out of range, and the image's other value
        QCOMPARE(button->text(), QStringLiteral("检查结果 (%1)").arg(mended));
        QCOMPARE(window.findingsDialog()->table()->rowCount(), mended);
        QVERIFY(!speed->toolTip().contains(outOfRange));
        QVERIFY(!speed->toolTip().contains(QStringLiteral("程序中的值")));

        // Either mend is a single undo step, so one undo restores the exact count from before.
        window.undoStack()->undo();
        QCOMPARE(window.findings().size(), before);
        QCOMPARE(button->text(), QStringLiteral("检查结果 (%1)").arg(before));
        QCOMPARE(window.findingsDialog()->table()->rowCount(), before);
        QVERIFY(speed->toolTip().contains(outOfRange));
    }

    // A finding's text follows the window's language, the edited values' findings too.
    void theFindingsFollowTheLanguage()
    {
        MainWindow window;
        openPair(window, m_config);
        QWidget *speed = editorOf(window, 1);
        // 5000 leaves only the image-differs finding, so the edited value's text is checked in
        // both languages.
        typeInto(speed, QStringLiteral("5000")); // in range, still not the image's 3000
        const int count = window.findings().size();
        window.show();
        clickButton(&window, "pushButton_Findings");

        // The other tests speak Chinese, whatever becomes of this one.
        const auto inChinese = qScopeGuard([] { applyLanguage(WindowLanguage::Chinese); });
        QVERIFY(applyLanguage(WindowLanguage::English));
        // The language change reaches the window as a posted event; it is delivered here, before
        // the texts are checked.
        QCoreApplication::sendPostedEvents(); // the window's QEvent::LanguageChange
        QCOMPARE(window.findings().size(), count);
        for (const Finding &finding : window.findings())
            QVERIFY2(!hasChinese(finding.text), qPrintable(finding.text));
        QVERIFY(speed->toolTip().contains(
            QStringLiteral("The program holds 3000, the parameter file 5000")));
        QTableWidget *list = window.findingsDialog()->table();
        QCOMPARE(list->rowCount(), count);
        for (int row = 0; row < list->rowCount(); ++row)
            QVERIFY(!hasChinese(list->item(row, 1)->text()));

        QVERIFY(applyLanguage(WindowLanguage::Chinese));
        QCoreApplication::sendPostedEvents();
        QVERIFY(
            speed->toolTip().contains(QStringLiteral("程序中的值 3000 与参数文件的值 5000 不同")));
        // Switching back keeps the count and restores the Chinese texts, the edited value's too.
        QCOMPARE(window.findings().size(), count);
    }

    // Once a new pair is begun the pages are gone, and so are their findings and counts.
    void aNewPairClearsTheFindingsAndTheCounts()
    {
        MainWindow window;
        openPair(window, m_config);
        // The edit marks the window modified and sets a status text, which a new pair must clear.
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        QVERIFY(window.isWindowModified() && !window.statusText().isEmpty());
        DialogAnswerer answerer;
        // Opening a program while edits are pending asks first; the answer discards the edits.
        answerer.answerFileDialog(m_files.program()).answerQuestion(QStringLiteral("放弃修改"));
        clickButton(&window, "pushButton_OpenProgram");
        VERIFY_ALL_ANSWERED(answerer);
        QVERIFY(window.findings().isEmpty());
        QVERIFY(
            !window.findChild<QPushButton *>(QStringLiteral("pushButton_Findings"))->isEnabled());
        QVERIFY(!window.isWindowModified());
        QVERIFY(window.statusText().isEmpty());
    }

    // A fresh window on the templates reports no findings, logs no count line and leaves the
    // button disabled.
    void theTemplatePairHasNoFindings()
    {
        MainWindow window;
        QVERIFY(window.findings().isEmpty());
        QVERIFY(!logLines(&window).join(QLatin1Char('\n')).contains(QStringLiteral("检查发现")));
        QVERIFY(
            !window.findChild<QPushButton *>(QStringLiteral("pushButton_Findings"))->isEnabled());
    }

    // 从程序读取 takes the image's value as one step that can be undone.
    void aValueIsTakenFromTheImage()
    {
        MainWindow window;
        openPair(window, m_config);
        DialogAnswerer answerer;
        answerer.chooseFromMenu(QStringLiteral("从程序读取"));
        openMenuOf(editorOf(window, 1));
        VERIFY_ALL_ANSWERED(answerer);
        // The image holds 3000 where the parameter file holds 9000.
        QCOMPARE(window.model()->value(1), 3000u);
        QCOMPARE(qobject_cast<QLineEdit *>(editorOf(window, 1))->text(), QStringLiteral("3000"));
        window.undoStack()->undo();
        // One undo returns the value from the parameter file.
        QCOMPARE(window.model()->value(1), 9000u);
    }

    // Compare with another parameter file and with an image, options by their labels; only
    // the ticked values are taken.
    void valuesAreTakenFromAnotherFile_data()
    {
        // Each expected row is name, this pair's value and the other file's value, joined by
        // colons, and only differing values are listed; option values show with their labels.
        QTest::addColumn<QString>("other");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("a parameter file")
            << "other.ini"
            << QStringList{"运行模式:1 (正转):2 (反转)", "最高转速:9000:4000", "过流阈值:12.5:1.5"};
        QTest::newRow("an image") << "motor.bin"
                                  << QStringList{"最高转速:9000:3000", "隐藏:7:4294967295"};
    }

    void valuesAreTakenFromAnotherFile()
    {
        QFETCH(QString, other);
        QFETCH(QStringList, rows);
        // The other parameter file has three values changed from the fixture's; it is written for
        // both rows, though only the first opens it.
        QVERIFY(writeFile(m_files.path(QStringLiteral("other.ini")),
                          SavingFixture::configText()
                              .replace("value=3000", "value=4000")
                              .replace("value=12.5", "value=1.5")
                              .replace("value=1\noptions", "value=2\noptions")));
        MainWindow window;
        openPair(window, m_config);
        QStringList shown;
        DialogAnswerer answerer;
        // The handler records each row, ticks only the speed limit, and accepts through a queued
        // call, so that accept runs from the event loop after the handler returns.
        answerer.answerFileDialog(m_files.path(other)).answerWith([&shown](QWidget *dialog) {
            auto *compare = qobject_cast<CompareDialog *>(dialog);
            QTableWidget *table = compare->table();
            for (int row = 0; row < table->rowCount(); ++row) {
                shown << table->item(row, 0)->text() + QLatin1Char(':') +
                             table->item(row, 2)->text() + QLatin1Char(':') +
                             table->item(row, 3)->text();
                // Only the speed limit is taken.
                if (table->item(row, 0)->text() == QStringLiteral("最高转速"))
                    table->item(row, 0)->setCheckState(Qt::Checked);
            }
            QMetaObject::invokeMethod(compare, "accept", Qt::QueuedConnection);
        });
        clickButton(&window, "pushButton_Compare");
        VERIFY_ALL_ANSWERED(answerer);
        QCOMPARE(shown, rows);
        // The expected value comes from the speed limit's row: with three rows (the parameter
        // file) it is row 1, 4000; with two (the image) it is row 0, 3000.
        QCOMPARE(window.model()->text(1), rows.at(rows.size() == 3 ? 1 : 0).section(':', 2));
        // Parameters that were not ticked keep their values.
        for (const int untouched : {0, 2, 4})
            QVERIFY(!window.model()->isChanged(untouched));
    }

    // The comparison names both files, ticks nothing at first, and Enter does not take.
    void theComparisonTakesOnlyWhatIsTicked()
    {
        // Compared with the fixture's own parameter file, only two values differ, so the
        // comparison lists two rows.
        QVERIFY(writeFile(m_files.path(QStringLiteral("other.ini")),
                          SavingFixture::configText()
                              .replace("value=3000", "value=4000")
                              .replace("value=12.5", "value=1.5")));
        MainWindow window;
        openPair(window, m_files.config());
        DialogAnswerer answerer;
        answerer.answerFileDialog(m_files.path(QStringLiteral("other.ini")))
            .answerWith([this](QWidget *dialog) {
                auto *compare = qobject_cast<CompareDialog *>(dialog);
                const auto *files =
                    compare->findChild<QLabel *>(QStringLiteral("label_CompareFiles"));
                QVERIFY(files->text().contains(QDir::toNativeSeparators(m_files.config())));
                QVERIFY(files->text().contains(
                    QDir::toNativeSeparators(m_files.path(QStringLiteral("other.ini")))));
                QTableWidget *table = compare->table();
                QCOMPARE(table->rowCount(), 2);
                for (int row = 0; row < table->rowCount(); ++row)
                    QCOMPARE(table->item(row, 0)->checkState(), Qt::Unchecked);
                // Nothing is ticked, so taking is disabled, and the take button is not the
                // default, so Enter cannot trigger it.
                QCOMPARE(compare->selectAllBox()->checkState(), Qt::Unchecked);
                QVERIFY(!compare->takeButton()->isEnabled());
                QVERIFY(!compare->takeButton()->isDefault());

                // Select-all ticks every row and enables taking; unticking one row turns the box
                // partially checked.
                QTest::mouseClick(compare->selectAllBox(), Qt::LeftButton);
                for (int row = 0; row < table->rowCount(); ++row)
                    QCOMPARE(table->item(row, 0)->checkState(), Qt::Checked);
                QVERIFY(compare->takeButton()->isEnabled());
                table->item(0, 0)->setCheckState(Qt::Unchecked);
                QCOMPARE(compare->selectAllBox()->checkState(), Qt::PartiallyChecked);
                // Enter closes the dialog without taking anything.
                QTest::keyClick(table, Qt::Key_Return);
            });
        clickButton(&window, "pushButton_Compare");
        VERIFY_ALL_ANSWERED(answerer);
        // Nothing was taken: no value changed and no undo step was pushed.
        QCOMPARE(window.model()->changedCount(), 0);
        QCOMPARE(window.undoStack()->count(), 0);
    }

    // A file changed on disk between the write and the read-back is caught and reported;
    // the save is never called a success.
    void aSaveIsReadBack_data()
    {
        // Each row gives the save button, the name answered in its file dialog, and the file
        // altered before the read-back. Saving the program also writes its parameter file, so
        // altering either one must fail.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("changed");
        QTest::newRow("Save Program, its image changed") << "pushButton_SaveProgram"
                                                         << "readback.bin"
                                                         << "readback.bin";
        QTest::newRow("Save Program, its parameter file changed") << "pushButton_SaveProgram"
                                                                  << "readback.bin"
                                                                  << "readback.ini";
        QTest::newRow("Save Config") << "pushButton_SaveConfig"
                                     << "readback.ini"
                                     << "readback.ini";
    }

    void aSaveIsReadBack()
    {
        QFETCH(QString, button);
        QFETCH(QString, target);
        QFETCH(QString, changed);
        MainWindow window;
        openPair(window, m_files.config());
        typeInto(editorOf(window, 1), QStringLiteral("4000"));
        QTemporaryDir out;
        const QString changedPath = QDir(out.path()).filePath(changed);
        // Runs between writing and reading back. In the parameter file the typed 4000 becomes
        // 4001; the image has no such text, so for it only the byte written at 0x7C04 changes it.
        window.setBeforeReadBack([changedPath] {
            QByteArray bytes = readFile(changedPath);
            bytes.replace("value=4000", "value=4001");
            if (changedPath.endsWith(QLatin1String(".bin")))
                bytes[0x7C04] = char(0x42);
            writeFile(changedPath, bytes);
        });
        DialogAnswerer answerer;
        answerer.answerFileDialog(QDir(out.path()).filePath(target)).answerMessageBox();
        // clickButton takes the object name as a char string.
        clickButton(&window, button.toLatin1().constData());
        VERIFY_ALL_ANSWERED(answerer);
        // The only prompt is the read-back failure naming the altered file; no success prompt is
        // shown.
        QCOMPARE(answerer.messageTexts(),
                 QStringList{promptParagraph(QStringLiteral("读回校验失败 ") +
                                             QDir::toNativeSeparators(changedPath))});
        // The failure is also written to the log.
        QVERIFY(
            logLines(&window)
                .join(QLatin1Char('\n'))
                .contains(QStringLiteral("读回校验失败 ") + QDir::toNativeSeparators(changedPath)));
    }
};

QTEST_MAIN(FindingsTest)
#include "tst_findings.moc"
