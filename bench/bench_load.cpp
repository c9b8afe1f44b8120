// Loading a parameter file into its table, next to the floor of reading the same file
// and splitting it into lines, for three sizes of file.
#include "generate.h"

#include "params/parameterfile.h"
#include "params/profilefile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class LoadBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    void readParameterTable_data() { counts(); }
    void readParameterTable()
    {
        QFETCH(int, count);
        const QString path = parameterFile(count);
        int loaded = 0;
        QBENCHMARK
        {
            loaded = ::readParameterTable(ProfileFile(path)).params.size();
        }
        QCOMPARE(loaded, count);
    }

    void readAllAndSplit_data() { counts(); }
    void readAllAndSplit()
    {
        QFETCH(int, count);
        const QString path = parameterFile(count);
        int lines = 0;
        QBENCHMARK
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            lines = file.readAll().split('\n').size();
        }
        QVERIFY(lines > count);
    }

private:
    // Made on first use, so that a run of one row writes only the file it reads.
    QString parameterFile(int count)
    {
        if (!m_paths.contains(count))
            m_paths.insert(
                count,
                generateProject(m_dir.filePath(QString::number(count)), count).parameterPath);
        return m_paths.value(count);
    }

    // Rows are tagged with the parameter count alone, which scripts/bench reads back.
    static void counts()
    {
        QTest::addColumn<int>("count");
        for (const int count : {500, 5000, 50000})
            QTest::addRow("%d", count) << count;
    }

    QTemporaryDir m_dir;
    QHash<int, QString> m_paths;
};

QTEST_GUILESS_MAIN(LoadBench)
#include "bench_load.moc"
