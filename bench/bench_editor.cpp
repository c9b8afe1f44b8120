// Loading a file of 2,000 shown parameters and building the editor's pages from it, next to the
// floor of building the same pages from a table already in memory. Each build goes into
// a fresh tab widget; widgets and tables are deleted after the timed part, so neither
// figure holds a deletion.
#include "generate.h"

#include "editor/editorpages.h"
#include "project/projectmodel.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int paramCount = 2000;

} // namespace

class EditorBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_files = generateProject(m_dir.path(), paramCount);
        const PairLoad load = loadPair(m_files.parameterPath, m_files.imagePath);
        QVERIFY(load.ok());
        m_model = new ProjectModel(load.project, this);
        QCOMPARE(m_model->paramCount(), paramCount);
    }

    void cleanup()
    {
        qDeleteAll(std::exchange(m_built, {}));
        qDeleteAll(std::exchange(m_loaded, {}));
    }

    void loadAndBuild()
    {
        QBENCHMARK
        {
            m_loaded.append(
                new ProjectModel(loadPair(m_files.parameterPath, m_files.imagePath).project));
            m_built.append(new QTabWidget);
            EditorPages(m_built.last()).build(m_loaded.last());
        }
        QCOMPARE(m_built.last()->count(), m_files.tabCount);
    }

    void buildOnly()
    {
        QBENCHMARK
        {
            m_built.append(new QTabWidget);
            EditorPages(m_built.last()).build(m_model);
        }
        QCOMPARE(m_built.last()->count(), m_files.tabCount);
    }

private:
    QTemporaryDir m_dir;
    GeneratedProject m_files;
    ProjectModel *m_model = nullptr;
    QVector<ProjectModel *> m_loaded;
    QVector<QTabWidget *> m_built;
};

QTEST_MAIN(EditorBench)
#include "bench_editor.moc"
