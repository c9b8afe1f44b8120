// The check of a pair and comparing files: what a load found, values taken from the image
// or from another file, the record of each save, and each save proven by reading it back.
#include "mainwindow.h"

#include "comparedialog.h"
#include "findingsdialog.h"
#include "messages.h"
#include "openstate.h"

#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/valueedits.h"
#include "image/imageformat.h"
#include "project/comparison.h"
#include "project/livefindings.h"
#include "project/problemtext.h"
#include "project/projectmodel.h"
#include "project/readback.h"
#include "project/reference.h"
#include "project/saverecord.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QPushButton>

#include <numeric>

namespace {

// A file to compare with is a parameter file by its suffix, else a program image.
bool isParameterFilePath(const QString &path)
{
    // Only a ".ini" ending decides, in any letter case: "A.INI" is a parameter file, while "a.hex"
    // or a name without a suffix is an image.
    return path.endsWith(QLatin1String(".ini"), Qt::CaseInsensitive);
}

} // namespace

void MainWindow::showFindings()
{
    // Taken before the empty check, so a pair with no problems still clears old notes and shows a
    // count of 0.
    takeFindings();
    // With nothing found, an open list is hidden and no log line is written.
    if (m_findings.isEmpty()) {
        if (m_findingsDialog)
            m_findingsDialog->hide();
        return;
    }
    // A file that is no parameter file is said in so many words: the count alone would hide
    // why the editor is empty.
    if (m_findings.first().kind == FindingKind::NotAParameterFile)
        appendLog(Messages::instruction(m_findings.first().text.toHtmlEscaped()));
    appendLog(Messages::instruction(
        tr("检查发现 %n 个问题, 详见“检查结果”", nullptr, m_findings.size())));
}

void MainWindow::takeFindings()
{
    // With no live check yet, the findings are empty.
    m_findings = m_liveFindings ? m_liveFindings->all() : QVector<Finding>();
    // One hash grouped by parameter index goes to both the pages and the table, so both carry the
    // same marks.
    const QHash<int, QStringList> notes = findingTextsByParameter(m_findings);
    m_editor->setNotes(notes);
    m_table->setNotes(notes);
    showFindingsCount();
}

void MainWindow::showFindingsCount()
{
    m_findingsButton->setText(tr("检查结果 (%1)").arg(m_findings.size()));
    // At zero the button is disabled, since there is nothing to list.
    m_findingsButton->setEnabled(!m_findings.isEmpty());
    // A hidden list is filled when it is opened.
    if (m_findingsDialog && m_findingsDialog->isVisible())
        showFindingsList();
}

void MainWindow::showFindingsList()
{
    m_findingsDialog->showFindings(m_findings, m_model ? m_model->params() : QVector<ParamInfo>());
}

void MainWindow::recheckFindings(int index)
{
    // When recheck reports no change, the findings, notes and count stay as they were.
    if (!m_liveFindings || !m_liveFindings->recheck(index))
        return;
    m_findings = m_liveFindings->all();
    // Only this parameter's notes are replaced; the count still uses the whole refreshed list.
    const QStringList notes = m_liveFindings->textsOf(index);
    m_editor->setNotes(index, notes);
    m_table->setNotes(index, notes);
    showFindingsCount();
}

void MainWindow::openFindings()
{
    // Made when first opened: most pairs never need it, and it is part of start-up else.
    if (!m_findingsDialog) {
        m_findingsDialog = new FindingsDialog(this);
        // Connected once, when the dialog is made: choosing a parameter in the list opens its
        // editor on the pages.
        connect(m_findingsDialog, &FindingsDialog::parameterChosen, m_editor,
                &EditorPages::showEditor);
    }
    showFindingsList();
    m_findingsDialog->show();
    m_findingsDialog->raise();
}

void MainWindow::takeValuesFromImage(const QVector<int> &indexes)
{
    // Only values where the image differs are passed, applied as one labelled edit.
    m_edits->setValues(tr("从程序读取"), imageValuesDiffering(*m_model, indexes));
}

void MainWindow::addRowActions(QMenu *menu, int index)
{
    menu->addSeparator();
    QAction *one =
        menu->addAction(tr("从程序读取"), this, [this, index] { takeValuesFromImage({index}); });
    // Disabled when this row already matches the image.
    one->setEnabled(!imageValuesDiffering(*m_model, {index}).isEmpty());
    menu->addAction(tr("全部从程序读取"), this, [this] {
        QVector<int> all(m_model->paramCount());
        // Fills 0 to n-1, so every parameter is taken; for n = 3 this gives {0, 1, 2}.
        std::iota(all.begin(), all.end(), 0);
        takeValuesFromImage(all);
    });
}

QString MainWindow::chooseOtherFile(const QString &title)
{
    return QFileDialog::getOpenFileName(
        this, title, dialogFolder(m_configPath),
        (QStringList{
             tr("参数文件或程序文件(%1)").arg(QStringLiteral("*.ini ") + programFileGlobs()),
             QStringLiteral("ini file(*.ini)")} +
         programFileFilters())
            .join(QStringLiteral(";;")));
}

bool MainWindow::readOtherFile(const QString &path, Comparison *comparison,
                               ReferenceLoad *reference)
{
    OtherFileRead read = ::readOtherFile(*m_model, path);
    // The image read error is named when there is one, otherwise the file problem.
    if (!read.ok()) {
        prompt(Messages::cannotOpen(QDir::toNativeSeparators(path),
                                    read.imageError ? imageReadErrorText(*read.imageError)
                                                    : fileProblemText(read.status)));
        return false;
    }
    *comparison = std::move(read.comparison);
    *reference = std::move(read.reference);
    return true;
}

void MainWindow::compareWithFile()
{
    if (!canSave())
        return;
    const QString path = chooseOtherFile(tr("比较文件"));
    Comparison comparison;
    ReferenceLoad reference;
    // An empty path means the dialog was cancelled.
    if (path.isEmpty() || !readOtherFile(path, &comparison, &reference))
        return;
    // A file whose parameter count does not fit is refused before any dialog opens.
    if (!comparison.countValid) {
        prompt(Messages::paramCountInvalid());
        return;
    }
    // The dialog compares against the project's file of the same kind: the parameter file for an
    // .ini, otherwise the program.
    CompareDialog dialog(isParameterFilePath(path) ? m_configPath : m_programPath, path, comparison,
                         this);
    const int result = dialog.exec();
    // Accepted takes the chosen values as one edit, and SetAsReference pins the file; any other
    // result changes nothing.
    if (result == QDialog::Accepted)
        m_edits->setValues(tr("采用比较文件的值"), dialog.takenValues());
    else if (result == CompareDialog::SetAsReference)
        setReference(reference);
}

void MainWindow::logSaveRecord()
{
    // Escaped because the log renders HTML.
    for (const QString &line : saveRecordLines(saveRecord(*m_model)))
        appendLog(line.toHtmlEscaped());
}

bool MainWindow::provenByReadBack(const QVector<ReadBackFailure> &failures)
{
    for (const ReadBackFailure &failure : failures) {
        appendLog(Messages::instruction(tr("读回校验失败 ") +
                                        QDir::toNativeSeparators(failure.path).toHtmlEscaped() +
                                        QStringLiteral(": ") + failure.text.toHtmlEscaped()));
    }
    if (failures.isEmpty())
        return true;
    // Only the first failing path is named in the prompt; the others are in the log.
    prompt(
        Messages::promptText(tr("读回校验失败 "), QDir::toNativeSeparators(failures.first().path)));
    return false;
}
