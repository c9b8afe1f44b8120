// The project's table over a generated pair of 2,000 shown parameters, in the main
// window's place of the pages, with a reference set: switching from the pages to the
// table, sorting by each column, and one keystroke of the search. A figure ends once the
// window has laid out and painted the table. Each figure reports the rows the table holds.
#include "barewindow.h"
#include "openedproject.h"
#include "settle.h"
#include "timedpart.h"

#include "app/mainwindowform.h"
#include "app/startup.h"
#include "editor/editorpages.h"
#include "editor/projecttable.h"
#include "editor/projecttablefilter.h"
#include "editor/projecttablemodel.h"
#include "editor/projecttableview.h"
#include "project/reference.h"

#include <QMainWindow>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>

#include <iterator>

namespace {

constexpr int paramCount = 2000;

} // namespace

class TableBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyStyle();
        QVERIFY(openGeneratedProject(m_project, paramCount));
        const Project &project = m_project.model->project();
        // The reference: the same image with one byte in seven changed.
        QByteArray other = project.image;
        for (int i = 0; i < other.size(); i += 7)
            other[i] = char(other.at(i) ^ 0x01);
        const ReferenceLoad reference = referenceFromImage(
            *m_project.model, QStringLiteral("reference.bin"), other, project.imageBase);
        QVERIFY(reference.ok());
        m_reference = reference.reference;

        setUpBareWindow(&m_window, &m_form);
        m_pages = new EditorPages(m_form.tabWidget, this);
        m_pages->build(m_project.model.get(), m_project.edits.get());
        // As the window has it: the table beneath the pages, shown in their place.
        m_table = new ProjectTable(m_form.widget_Tab);
        m_table->hide();
        m_form.verticalLayout_4->addWidget(m_table);
        m_table->setProject(m_project.model.get(), m_project.edits.get());
        m_table->setReference(&m_reference);
        // The view is made at the first switch, once; the figures are of the switches after.
        m_table->view();
        m_window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&m_window));
        settle(&m_window);
    }

    // The pages give way to the table, which is laid out and painted.
    void switchToTable()
    {
        benchmarkPart(
            [this] {
                m_table->hide();
                m_form.tabWidget->show();
                settle(&m_window);
            },
            [this] {
                m_form.tabWidget->hide();
                m_table->show();
                QVERIFY(settle(&m_window) > 0);
            });
        QVERIFY(m_table->view()->isVisible());
        reportRows();
    }

    void sortTable_data()
    {
        QTest::addColumn<int>("section");
        // The columns in order, the reference's included.
        const char *const names[] = {"number",    "name",    "variable",    "address",
                                     "type",      "current", "loaded",      "image",
                                     "reference", "range",   "description", "tabs"};
        QCOMPARE(m_table->tableModel()->columnCount(), int(std::size(names)));
        for (int section = 0; section < int(std::size(names)); ++section)
            QTest::newRow(names[section]) << section;
    }

    // A click on a column's header: every row sorted again, the table painted.
    void sortTable()
    {
        QFETCH(int, section);
        showOnlyTable();
        ProjectTableView *view = m_table->view();
        benchmarkPart([view, section] { view->sortByColumn(section, Qt::DescendingOrder); },
                      [this, view, section] {
                          view->sortByColumn(section, Qt::AscendingOrder);
                          QVERIFY(settle(&m_window) > 0);
                      });
        reportRows();
    }

    // One keystroke in the search field: the table's rows filtered again, laid out and
    // painted. The queries grow a character at a time and start again, as typing a name
    // and clearing it does.
    void tableSearchKeystroke()
    {
        showOnlyTable();
        m_table->view()->sortByColumn(0, Qt::AscendingOrder);
        const QStringList queries = {QStringLiteral("g"),         QStringLiteral("g_"),
                                     QStringLiteral("g_param"),   QStringLiteral("g_param1"),
                                     QStringLiteral("g_param12"), QString()};
        int keystroke = 0;
        QBENCHMARK
        {
            m_table->setFilter(queries.at(keystroke++ % queries.size()), false, false);
            settle(&m_window);
        }
        reportRows();
    }

private:
    void showOnlyTable()
    {
        m_form.tabWidget->hide();
        m_table->show();
        settle(&m_window);
    }

    // scripts/bench reads the rows from the message: the rows of the whole table.
    void reportRows()
    {
        qInfo("rows built: %d", m_table->tableModel()->rowCount());
        QCOMPARE(m_table->tableModel()->rowCount(), m_files.shownCount);
    }

    OpenedProject m_project;
    const GeneratedProject &m_files = m_project.files;
    Reference m_reference;
    QMainWindow m_window;
    MainWindowForm m_form;
    EditorPages *m_pages = nullptr;
    ProjectTable *m_table = nullptr;
};

QTEST_MAIN(TableBench)
#include "bench_table.moc"
