// Reading a saved program image and its parameter file back: a save is proven only when
// both read back as written, and a file changed on disk between the write and the check
// is caught and named.
#include "project/projectmodel.h"
#include "project/projectsave.h"
#include "project/readback.h"

#include "image/crc16.h"
#include "image/imagefile.h"
#include "image/savedname.h"
#include "pairfixture.h"
#include "projectnames.h"

#include <QFile>
#include <QTest>

namespace {

// Five parameters at base 0x100, all on one tab, so each variable's address less 0x100 is its
// offset in the image: b at 0x102 sits at offset 2 and d at 0x108 at offset 8. Model rows count
// from 0, and that is the number the rows print after '#'.
const QByteArray config =
    "[common]\nparams_count=5\nbase_addr=0x100\ntabs=A\ntab1param=1,2,3,4,5\n"
    "[param1]\nvar=a 0x100\nname=运行模式\ntype=uint8_t\nsizeof=1\nvalue=1\noptions=0|x,1|y\n"
    "[param2]\nvar=b 0x102\nname=最高转速\ntype=uint16_t\nsizeof=2\nvalue=3000\n"
    "[param3]\nvar=c 0x104\nname=故障屏蔽\ntype=uint32_t\nsizeof=4\nvalue=15\nhexdisplay=1\n"
    "[param4]\nvar=d 0x108\nname=过流阈值\ntype=float\nsizeof=4\nvalue=12.5\n"
    "[param5]\nvar=e 0x10c\nname=偏移\ntype=int16_t\nsizeof=2\nvalue=-3\n";
// The image the pair is loaded from; it is sixteen bytes long, which is the length the cut rows
// expect to have been written.
const QByteArray loadedImage = QByteArray::fromHex("01ffb80b0f00000000004841fdffeeee");

} // namespace

class ReadBackTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

    // "image" or "config" for the two files of the save, so that rows need no paths.
    QString fileName(const SavedProgram &saved, const QString &path) const
    {
        // Any path that is neither of the two is returned unchanged, so a failure about some other
        // file still shows where it came from.
        return path == saved.imagePath    ? QStringLiteral("image")
               : path == saved.configPath ? QStringLiteral("config")
                                          : path;
    }

private slots:
    // Save Program's steps through the libraries: patch, name by checksum, write both files.
    // The file named by the row is then changed on disk before the check.
    void aChangeOnDiskIsCaught_data()
    {
        // The row's file is 'image' or 'config'.
        QTest::addColumn<QString>("file");
        // A change is '' for none, 'byte:N' to invert byte N, 'cut:N' to keep the first N bytes,
        // 'replace:old:new' to swap text, or 'remove' to delete the file.
        QTest::addColumn<QString>("change");
        // The failures expected, in the order verifySavedProgram reports them, each formatted as
        // the test body builds it.
        QTest::addColumn<QStringList>("failures");

        QTest::newRow("an untouched save is proven") << "image"
                                                     << "" << QStringList();
        // Offset 2 is the low byte of 最高转速, written as a0 0f for 4000; inverting it gives 0xa0 ^
        // 0xff = 0x5f, while the high byte stays 0f.
        QTest::newRow("a changed value byte in the image")
            << "image"
            << "byte:2"
            << QStringList{"FileBytesDiffer image", "ChecksumDiffers image",
                           "ParamBytesDiffer image #1 at 2 a0 0f -> 5f 0f: 参数 \"最高转速\" "
                           "的字节读回为 5f 0f, 写入的是 a0 0f"};
        // Offset 1 lies after the one byte of a at 0x100 and before b at 0x102, so no parameter
        // owns it and only the image's raw bytes are named.
        QTest::newRow("a changed byte between parameters")
            << "image"
            << "byte:1"
            << QStringList{"FileBytesDiffer image", "ChecksumDiffers image",
                           "ImageBytesDiffer image at 1: 偏移 0x1 处的字节与写入的不同"};
        // The last parameter, e, ends at 0x10c + 2 - 0x100 = 14, so every parameter still reads
        // back and only the length differs.
        QTest::newRow("an image cut short after its parameters")
            << "image"
            << "cut:14"
            << QStringList{"FileBytesDiffer image", "ChecksumDiffers image",
                           "ImageBytesDiffer image at 14: 读回 14 字节, 写入的是 16 字节"};
        // d's four bytes run from offset 8 to 11; cutting at 10 leaves only the first two of the
        // 00 00 78 41 written for 15.5.
        QTest::newRow("an image cut through a parameter")
            << "image"
            << "cut:10"
            << QStringList{"FileBytesDiffer image", "ChecksumDiffers image",
                           "ParamBytesDiffer image #3 at 8 00 00 78 41 -> 00 00: 参数 \"过流阈值\" "
                           "的字节读回为 00 00, 写入的是 00 00 78 41"};
        QTest::newRow("a removed image")
            << "image"
            << "remove" << QStringList{"FileUnreadable image: 无法读回: 文件不存在"};
        QTest::newRow("a changed value in the parameter file")
            << "config"
            << "replace:value=4000:value=4001"
            << QStringList{"FileBytesDiffer config",
                           "ValueDiffers config #1 4000 -> 4001: 参数 \"最高转速\" 读回的值 4001 "
                           "与写入的 4000 不同"};
        // 0xFA0 is 4000, so the value read back matches and only the file's bytes differ.
        QTest::newRow("a value spelt otherwise is no longer the bytes written")
            << "config"
            << "replace:value=4000:value= 0xFA0" << QStringList{"FileBytesDiffer config"};
        QTest::newRow("a changed var line, every value as written")
            << "config"
            << "replace:var=b 0x102:var=b 0x103" << QStringList{"FileBytesDiffer config"};
        QTest::newRow("a changed type line")
            << "config"
            << "replace:type=uint16_t:type=uint32_t" << QStringList{"FileBytesDiffer config"};
        // Splitting on ':' leaves an empty third part, so the value line of 过流阈值 is deleted and
        // its value reads back as an empty text.
        QTest::newRow("a value no longer in the file")
            << "config"
            << "replace:value=15.5:"
            << QStringList{"FileBytesDiffer config",
                           "ValueDiffers config #3 15.5 -> : 参数 \"过流阈值\" 读回的值  与写入的 "
                           "15.5 不同"};
        // The file then names more parameters than it holds; the row expects no per-value lines
        // after the count failure.
        QTest::newRow("a parameter file whose count went wrong")
            << "config"
            << "replace:params_count=5:params_count=50"
            << QStringList{"FileBytesDiffer config",
                           "ParamCountInvalid config: 读回的 params_count 无效"};
        QTest::newRow("a removed parameter file")
            << "config"
            << "remove" << QStringList{"FileUnreadable config: 无法读回: 文件不存在"};
    }

    void aChangeOnDiskIsCaught()
    {
        QFETCH(QString, file);
        QFETCH(QString, change);
        QFETCH(QStringList, failures);
        const PairLoad load = m_files.load(config, loadedImage);
        QVERIFY(load.ok());
        ProjectModel model(load.project);
        // Rows 1 and 3 are 最高转速 and 过流阈值; both edits change what the save writes compared with the
        // loaded values.
        model.setText(1, QStringLiteral("4000"));
        model.setText(3, QStringLiteral("15.5"));

        SavedProgram saved;
        // The save's steps in order: the checksum of the patched image goes into the image file's
        // name, and the parameter file's path follows from the image path.
        saved.image = patchedImage(model).value();
        saved.crc = crc16(saved.image);
        saved.imagePath =
            m_files.path(proposedProgramName(QStringLiteral("pair"), QDate(2024, 5, 6), saved.crc));
        saved.configPath = companionConfigPath(saved.imagePath);
        saved.values = savedValues(model);
        QCOMPARE(writeImageFile(saved.imagePath, saved.image), ImageWrite::Written);
        QVERIFY(saveParameterValues(model, saved.configPath).ok());
        // The image file must hold exactly the patched image; the parameter file's bytes are
        // whatever saveParameterValues wrote, so they are read back once, before any change.
        saved.fileBytes = saved.image;
        saved.configBytes = readFile(saved.configPath);

        const QString path = file == QLatin1String("image") ? saved.imagePath : saved.configPath;
        QByteArray bytes = readFile(path);
        // An empty change splits to one empty part, matches no branch and is not written back,
        // which leaves the first row untouched. XOR with 0xFF alters every possible byte value, so
        // 'byte' always changes the file.
        const QStringList parts = change.split(QLatin1Char(':'));
        if (parts.first() == QLatin1String("byte"))
            bytes[parts.at(1).toInt()] = char(bytes.at(parts.at(1).toInt()) ^ 0xFF);
        else if (parts.first() == QLatin1String("cut"))
            bytes.truncate(parts.at(1).toInt());
        else if (parts.first() == QLatin1String("replace"))
            bytes.replace(parts.at(1).toUtf8(), parts.at(2).toUtf8());
        // For 'remove', bytes keeps the deleted file's content; the removal rows expect no
        // checksum or offset lines that would use it.
        if (parts.first() == QLatin1String("remove"))
            QVERIFY(QFile::remove(path));
        else if (!change.isEmpty())
            QVERIFY(writeFile(path, bytes));

        QStringList found;
        // Each failure becomes one line: problem name and file, then '#param', 'at offset' and
        // 'expected -> found' only where set, then its text.
        for (const ReadBackFailure &failure : verifySavedProgram(model, saved)) {
            QString line =
                problemName(failure.problem) + QLatin1Char(' ') + fileName(saved, failure.path);
            if (failure.problem == ReadBackProblem::ChecksumDiffers) {
                // The checksum of whatever is on disk: checked here, not spelt in the row.
                QCOMPARE(failure.expected, formatCrc16(saved.crc));
                // bytes holds the changed content just written, so the checksum expected is that
                // of what is now on disk.
                QCOMPARE(failure.found, formatCrc16(crc16(bytes)));
                QCOMPARE(failure.text, QStringLiteral("校验和为 %1, 与文件名中的 %2 不符")
                                           .arg(failure.found, failure.expected));
                found.append(line);
                continue;
            }
            if (failure.problem == ReadBackProblem::FileBytesDiffer) {
                // Where the file first differs from what was written: checked here.
                const QByteArray written =
                    failure.path == saved.imagePath ? saved.fileBytes : saved.configBytes;
                // The offset is the length of the common prefix; for a cut file it is the shorter
                // length, e.g. 14 for 'cut:14', and for 'byte:2' it is 2.
                qint64 offset = 0;
                while (offset < qMin(bytes.size(), written.size()) &&
                       bytes.at(int(offset)) == written.at(int(offset)))
                    ++offset;
                QCOMPARE(failure.offset, offset);
                found.append(line);
                continue;
            }
            if (failure.param >= 0)
                line += QStringLiteral(" #%1").arg(failure.param);
            if (failure.offset >= 0)
                line += QStringLiteral(" at %1").arg(failure.offset);
            // A missing value still prints the arrow, giving '15.5 -> ' with nothing after it.
            if (!failure.expected.isEmpty() || !failure.found.isEmpty())
                line += QStringLiteral(" %1 -> %2").arg(failure.expected, failure.found);
            found.append(line + QStringLiteral(": ") + failure.text);
        }
        QCOMPARE(found, failures);
    }
};

// Runs under a non-GUI application object; none of these checks open a window.
QTEST_GUILESS_MAIN(ReadBackTest)
#include "tst_readback.moc"
