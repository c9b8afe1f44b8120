// Saving a project of 2,000 shown parameters from its model, Save Config's work and then
// Save Program's, next to the floor of plainly writing two files of the same sizes, and to
// writing them through save files alone, which adds what durable replacement costs.
// Every write goes to a new name, so that none replaces an earlier file.
#include "benchfiles.h"
#include "generate.h"

#include "image/crc16.h"
#include "image/imagefile.h"
#include "project/projectmodel.h"
#include "project/projectsave.h"

#include <QSaveFile>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr int paramCount = 2000;

bool writePlain(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    const bool written = file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    file.close();
    return written && file.error() == QFileDevice::NoError;
}

bool writeThroughSaveFile(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

} // namespace

class SaveBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        m_project = generateProject(m_dir.filePath(QStringLiteral("source")), paramCount);
        const PairLoad load = loadPair(m_project.parameterPath, m_project.imagePath);
        QVERIFY(load.ok());
        m_model = new ProjectModel(load.project, this);
        QCOMPARE(savedValues(*m_model).size(), m_project.shownCount);
        m_image = readFile(m_project.imagePath);
        QVERIFY(!m_image.isEmpty());
        m_configBytes.fill('x', int(QFileInfo(m_project.parameterPath).size()));
        QVERIFY(QDir().mkpath(outFolder()));
    }

    // Each run's files go once it is measured, so that the disk does not fill up.
    void cleanup()
    {
        QDir out(outFolder());
        QVERIFY(out.removeRecursively() && out.mkpath(out.path()));
    }

    void saveConfigAndProgram()
    {
        bool saved = true;
        QBENCHMARK
        {
            const QString stem = nextStem();
            saved &= saveParameterValues(*m_model, stem + QStringLiteral(".ini")).ok();
            const QByteArray image = patchedImage(*m_model).value_or(QByteArray());
            const quint16 checksum = crc16(image);
            saved &= writeImageFile(stem + QLatin1Char('-') + formatCrc16(checksum) +
                                        QStringLiteral(".bin"),
                                    image) == ImageWrite::Written;
        }
        QVERIFY(saved);
    }

    void plainWrite()
    {
        bool written = true;
        QBENCHMARK
        {
            const QString stem = nextStem();
            written &= writePlain(stem + QStringLiteral(".ini"), m_configBytes);
            written &= writePlain(stem + QStringLiteral(".bin"), m_image);
        }
        QVERIFY(written);
    }

    void saveFileWrite()
    {
        bool written = true;
        QBENCHMARK
        {
            const QString stem = nextStem();
            written &= writeThroughSaveFile(stem + QStringLiteral(".ini"), m_configBytes);
            written &= writeThroughSaveFile(stem + QStringLiteral(".bin"), m_image);
        }
        QVERIFY(written);
    }

private:
    QString outFolder() const { return m_dir.filePath(QStringLiteral("out")); }
    QString nextStem() { return outFolder() + QStringLiteral("/save%1").arg(++m_saves); }

    QTemporaryDir m_dir;
    GeneratedProject m_project;
    ProjectModel *m_model = nullptr;
    QByteArray m_image;
    QByteArray m_configBytes; // as many bytes as the parameter file, for the floors
    int m_saves = 0;
};

QTEST_MAIN(SaveBench)
#include "bench_save.moc"
