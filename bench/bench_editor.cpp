// Loading a 5,000-parameter file and building the editor's pages from it, next to the
// floor of building the same pages from a table already in memory. Each build goes into
// a fresh tab widget; widgets and tables are deleted after the timed part, so neither
// figure holds a deletion.
#include "generate.h"

#include "editor/editorpages.h"
#include "params/parameterfile.h"
#include "params/profilefile.h"

#include <QTabWidget>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int paramCount = 5000;

void noRangeCheck(int, QLineEdit *) {}

} // namespace

class EditorBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_path = generateProject(m_dir.path(), paramCount).parameterPath;
        m_table = readParameterTable(ProfileFile(m_path));
        QCOMPARE(m_table.params.size(), paramCount);
    }

    void cleanup()
    {
        qDeleteAll(std::exchange(m_built, {}));
        m_loaded.clear();
    }

    void loadAndBuild()
    {
        QBENCHMARK
        {
            m_loaded.append(readParameterTable(ProfileFile(m_path)));
            ParameterTable &table = m_loaded.last();
            m_built.append(new QTabWidget);
            buildEditorPages(m_built.last(), table.tabs, table.params, noRangeCheck);
        }
        QCOMPARE(m_built.last()->count(), 20);
    }

    void buildOnly()
    {
        QBENCHMARK
        {
            m_built.append(new QTabWidget);
            buildEditorPages(m_built.last(), m_table.tabs, m_table.params, noRangeCheck);
        }
        QCOMPARE(m_built.last()->count(), 20);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
    ParameterTable m_table;
    QVector<ParameterTable> m_loaded;
    QVector<QTabWidget *> m_built;
};

QTEST_MAIN(EditorBench)
#include "bench_editor.moc"
