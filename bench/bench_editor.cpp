// The editor of a generated pair of 2,000 shown parameters, in the main window's own tab
// widget, shown, as the window has it: opening the pair (load, model, pages) next to the
// floor of building the same pages from a model already in memory, and closing the pages
// (removing them, as the next pair's load does) next to building them. A figure ends once
// the window has laid out and painted its first page. The work between runs (removing the
// pages of the last run, or building the pages that a close removes) is not timed. Each
// figure reports the rows it built. A keystroke in the search field filters those rows, and
// Enter goes to the first match.
#include "barewindow.h"
#include "editorrows.h"
#include "openedproject.h"
#include "settle.h"
#include "timedpart.h"

#include "app/mainwindowform.h"
#include "app/startup.h"
#include "editor/editorpages.h"
#include "editor/valueedits.h"
#include "project/paircheck.h"
#include "project/projectmodel.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <QtTest>

#include <memory>

namespace {

constexpr int paramCount = 2000;

} // namespace

class EditorBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyStyle();
        QVERIFY(openGeneratedProject(m_project, paramCount));
        setUpBareWindow(&m_window, &m_form);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_pages = new EditorPages(m_form.tabWidget, this);
    }

    void cleanup()
    {
        m_pages->clear();
        m_openedEdits.reset();
        m_opened.reset();
    }

    // What the window does when a pair is opened: the load, the check of the pair, the
    // model with its undo steps, and the pages with the findings on their rows.
    void openPair()
    {
        benchmarkPart([this] { cleanup(); },
                      [this] {
                          const PairLoad load = loadPair(m_files.parameterPath, m_files.imagePath);
                          const QVector<Finding> findings = checkPair(load.project);
                          m_opened = std::make_unique<ProjectModel>(load.project);
                          m_openedEdits =
                              std::make_unique<ValueEdits>(m_opened.get(), &m_project.undoStack);
                          m_pages->build(m_opened.get(), m_openedEdits.get());
                          m_pages->setNotes(findingTextsByParameter(findings));
                          QVERIFY(settle(&m_window) > 0);
                      });
        checkBuilt(shown());
    }

    void buildOnly()
    {
        benchmarkPart([this] { m_pages->clear(); },
                      [this] {
                          m_pages->build(m_project.model.get(), m_project.edits.get());
                          QVERIFY(settle(&m_window) > 0);
                      });
        checkBuilt(shown());
    }

    void closeShown()
    {
        Shown removed;
        benchmarkPart(
            [this, &removed] {
                m_pages->build(m_project.model.get(), m_project.edits.get());
                settle(&m_window);
                removed = shown();
            },
            [this] {
                m_pages->clear();
                QVERIFY(settle(&m_window) > 0);
            });
        QCOMPARE(m_form.tabWidget->count(), 0);
        checkBuilt(removed);
    }

    // One keystroke in the search field: the rows of every page filtered again, the
    // current page laid out and painted. The queries grow a character at a time and start
    // again, as typing a name and clearing it does.
    void searchKeystroke()
    {
        m_pages->build(m_project.model.get(), m_project.edits.get());
        settle(&m_window);
        const QStringList queries = {QStringLiteral("g"),         QStringLiteral("g_"),
                                     QStringLiteral("g_param"),   QStringLiteral("g_param1"),
                                     QStringLiteral("g_param12"), QString()};
        int keystroke = 0;
        int shownRows = 0;
        QBENCHMARK
        {
            shownRows = m_pages->filterRows(queries.at(keystroke++ % queries.size()), false);
            settle(&m_window);
        }
        qInfo("rows built: %d", editorRowCount(m_form.tabWidget));
        QVERIFY(shownRows >= 0);
    }

    // A keystroke that completes a query, then Enter: the rows filtered again and the first
    // match brought to the front, scrolled into view and focused, laid out and painted. The
    // queries alternate between names and addresses, so every keystroke filters anew. The
    // pages they reach are shown once before, untimed: the first sight of a page costs
    // what clicking its tab costs, search or not.
    void searchAndEnter()
    {
        m_pages->build(m_project.model.get(), m_project.edits.get());
        settle(&m_window);
        const QStringList queries = {QStringLiteral("g_param1999"), QStringLiteral("0x08001f"),
                                     QStringLiteral("g_param42"), QStringLiteral("1f0c")};
        for (const QString &query : queries) {
            m_pages->filterRows(query, false);
            m_pages->focusMatch(true);
            settle(&m_window);
        }
        int keystroke = 0;
        bool found = false;
        QBENCHMARK
        {
            // The keystroke is typed in the search field, away from the field Enter focused.
            m_form.tabWidget->tabBar()->setFocus();
            m_pages->filterRows(queries.at(keystroke++ % queries.size()), false);
            found = m_pages->focusMatch(true);
            QVERIFY(settle(&m_window) > 0);
        }
        qInfo("rows built: %d", editorRowCount(m_form.tabWidget));
        QVERIFY(found);
    }

private:
    // What the pages in the window hold.
    struct Shown
    {
        int tabs = 0;
        int rows = 0;
        bool laidOut = false; // the current page's rows are laid out, taller than the page
    };

    Shown shown() const
    {
        const auto *page = qobject_cast<QScrollArea *>(m_form.tabWidget->currentWidget());
        return {m_form.tabWidget->count(), editorRowCount(m_form.tabWidget),
                page && page->isVisible() && page->widget()->height() > page->height()};
    }

    // A figure measures the pages the file lists, shown; scripts/bench reads the rows from
    // the message.
    void checkBuilt(const Shown &built)
    {
        qInfo("rows built: %d", built.rows);
        QCOMPARE(built.rows, m_files.shownCount);
        QCOMPARE(built.tabs, m_files.tabCount);
        QVERIFY(built.laidOut);
    }

    OpenedProject m_project;
    const GeneratedProject &m_files = m_project.files;
    std::unique_ptr<ProjectModel> m_opened; // the model of the last pair opened
    std::unique_ptr<ValueEdits> m_openedEdits;
    QMainWindow m_window;
    MainWindowForm m_form;
    EditorPages *m_pages = nullptr;
};

QTEST_MAIN(EditorBench)
#include "bench_editor.moc"
