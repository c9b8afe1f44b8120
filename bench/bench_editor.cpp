// The editor of a generated pair of 2,000 shown parameters, in the main window's own tab
// widget, shown, as the window has it: opening the pair (load, model, pages) next to the
// floor of building the same pages from a model already in memory, and closing the pages
// (removing them, as the next pair's load does) next to building them. A figure ends once
// the window has laid out and painted its first page. The work between runs (removing the
// pages of the last run, or building the pages that a close removes) is not timed. Each
// figure reports the rows it built.
#include "barewindow.h"
#include "editorrows.h"
#include "generate.h"
#include "timedpart.h"

#include "app/mainwindowform.h"
#include "app/startup.h"
#include "editor/editorpages.h"
#include "project/projectmodel.h"

#include <QMainWindow>
#include <QScrollArea>
#include <QTabWidget>
#include <QTemporaryDir>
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
        QVERIFY(m_dir.isValid());
        m_files = generateProject(m_dir.path(), paramCount);
        QCOMPARE(m_files.shownCount, paramCount);
        const PairLoad load = loadPair(m_files.parameterPath, m_files.imagePath);
        QVERIFY(load.ok());
        m_model = std::make_unique<ProjectModel>(load.project);
        setUpBareWindow(&m_window, &m_form);
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        m_pages = new EditorPages(m_form.tabWidget, this);
    }

    void cleanup()
    {
        m_pages->clear();
        m_opened.reset();
    }

    void openPair()
    {
        benchmarkPart([this] { cleanup(); },
                      [this] {
                          m_opened = std::make_unique<ProjectModel>(
                              loadPair(m_files.parameterPath, m_files.imagePath).project);
                          m_pages->build(m_opened.get());
                          settle();
                      });
        checkBuilt(shown());
    }

    void buildOnly()
    {
        benchmarkPart([this] { m_pages->clear(); },
                      [this] {
                          m_pages->build(m_model.get());
                          settle();
                      });
        checkBuilt(shown());
    }

    void closeShown()
    {
        Shown removed;
        benchmarkPart(
            [this, &removed] {
                m_pages->build(m_model.get());
                settle();
                removed = shown();
            },
            [this] {
                m_pages->clear();
                settle();
            });
        QCOMPARE(m_form.tabWidget->count(), 0);
        checkBuilt(removed);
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

    // What the window does after its pages change, before the user sees them: it handles
    // the events posted meanwhile (every new widget's polish, the layouts) and paints.
    // Events posted while posted events are handled wait for the next round, as in the
    // event loop; the pages settle within three rounds.
    void settle()
    {
        for (int round = 0; round < 4; ++round)
            QCoreApplication::sendPostedEvents();
        m_window.repaint();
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

    QTemporaryDir m_dir;
    GeneratedProject m_files;
    std::unique_ptr<ProjectModel> m_model;
    std::unique_ptr<ProjectModel> m_opened; // the model of the last pair opened
    QMainWindow m_window;
    MainWindowForm m_form;
    EditorPages *m_pages = nullptr;
};

QTEST_MAIN(EditorBench)
#include "bench_editor.moc"
