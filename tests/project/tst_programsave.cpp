// What Save Program writes: the patched image, its checksum and the name it is saved under.
#include "project/projectmodel.h"
#include "project/projectsave.h"

#include "image/crc16.h"
#include "pairfixture.h"

#include <QTest>

class ProgramSaveTest : public QObject
{
    Q_OBJECT

private slots:
    void theNameCarriesTheDateAndThePatchedImagesChecksum()
    {
        QTemporaryDir dir;
        const QString config = dir.filePath(QStringLiteral("motor.ini"));
        // A program saved before: its date and checksum are replaced, not extended.
        const QString program = dir.filePath(QStringLiteral("motor_2024-01-01_cksum-abcd.bin"));
        // One uint16_t parameter at address 2, listed on the only tab, with the value 1.
        QVERIFY(writeFile(config, "[common]\nparams_count=1\ntabs=A\ntab1param=1\n"
                                  "[param1]\nvar=p 2\ntype=uint16_t\nsizeof=2\nvalue=1\n"));
        // Bytes 2 and 3 hold 01 00, matching the file's value; the bytes around them must come
        // through the save unchanged.
        QVERIFY(writeFile(program, QByteArray::fromHex("aabb0100cc")));
        const PairLoad load = loadPair(config, program);
        QVERIFY(load.ok());
        ProjectModel model(load.project);
        // 0x1234 is written little-endian at offset 2 as 34 12, which gives aabb3412cc.
        model.setText(0, QStringLiteral("0x1234"));

        // The date is passed in, so the expected file name does not depend on the day the test
        // runs.
        const std::optional<ProgramSave> saved = programSave(model, QDate(2025, 6, 7));
        QVERIFY(saved);
        const QByteArray image = QByteArray::fromHex("aabb3412cc");
        QCOMPARE(saved->program.bytes, image);
        // The checksum is taken over the patched image, not over the program as loaded.
        QCOMPARE(saved->checksum, crc16(image));
        // The old "_2024-01-01_cksum-abcd" is dropped from the stem "motor", and the new date and
        // the checksum formatted by formatCrc16 are appended.
        QCOMPARE(saved->fileName,
                 QStringLiteral("motor_2025-06-07_cksum-") + formatCrc16(crc16(image)) + ".bin");
    }

    void aPatchFarBeyondTheImageIsRefused()
    {
        Project project;
        project.programPath = QStringLiteral("motor.bin");
        project.image = QByteArray(4, '\0');
        ParamInfo param;
        param.type = QStringLiteral("uint8_t");
        param.size = 1;
        // The offset 0x7FFFFFF0 lies far beyond the four-byte image, and programSave is expected
        // to return no result. A value starting right at the image's end is expected to grow the
        // image instead, as in aValueAtTheEndGrowsTheImage.
        param.address = 0x7FFFFFF0;
        project.table.params = {param};
        // The tab lists parameter 1, so the parameter is shown and would be patched.
        project.table.tabs = {TabInfo{QStringLiteral("A"), {1}}};
        const ProjectModel model(project);
        QVERIFY(!programSave(model, QDate(2025, 6, 7)));
    }
};

QTEST_GUILESS_MAIN(ProgramSaveTest)
#include "tst_programsave.moc"
