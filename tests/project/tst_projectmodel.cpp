// The project model without widgets: values as loaded and as typed, and what a save takes.
#include "project/projectmodel.h"
#include "project/projectsave.h"

#include "pairfixture.h"
#include "params/valuetext.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>

namespace {

// One parameter at offset 0 of a four-byte image, listed on the one tab.
QByteArray oneParameter(const QByteArray &keys)
{
    // Only the address ("var=p 0") is fixed; the caller supplies the type, sizeof, value and any
    // other keys, each ending in a newline where more follow.
    return "[common]\nparams_count=1\ntabs=A\ntab1param=1\n[param1]\nvar=p 0\n" + keys;
}

QByteArray floatBytes(float value)
{
    const quint32 bits = floatBits(value);
    // Copies the float's 32-bit pattern in memory order; it serves both as the loaded image and as
    // the expected patched image.
    return QByteArray(reinterpret_cast<const char *>(&bits), 4);
}

} // namespace

class ProjectModelTest : public QObject
{
    Q_OBJECT

    PairFixture m_files;

    ProjectModel loadedModel(const QByteArray &config, const QByteArray &image)
    {
        PairLoad load = m_files.load(config, image);
        // qFatal aborts the whole run, since no check in these tests means anything without a
        // loaded pair.
        if (!load.ok())
            qFatal("the fixture pair does not load");
        return ProjectModel(load.project);
    }

private slots:
    // Untouched values are saved with the bits they were loaded with, whatever their text.
    void untouchedFloatsKeepTheirBits_data()
    {
        QTest::addColumn<QByteArray>("fileText");
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("shown");
        QTest::newRow("a tenth of a thousandth") << QByteArray("0.0001") << 0.0001f << "0.0001";
        QTest::newRow("five ten-thousandths") << QByteArray("0.0005") << 0.0005f << "0.0005";
        QTest::newRow("five decimals") << QByteArray("1.23456") << 1.23456f << "1.23456";
        // The file writes an exponent, but the editor shows plain decimals.
        QTest::newRow("an exponent, shown without one")
            << QByteArray("2.5e-9") << 2.5e-9f << "0.0000000025";
        // The shown text drops the trailing zero, yet that alone does not make the value changed.
        QTest::newRow("the usual form") << QByteArray("12.50") << 12.5f << "12.5";
    }

    void untouchedFloatsKeepTheirBits()
    {
        QFETCH(QByteArray, fileText);
        QFETCH(float, value);
        QFETCH(QString, shown);
        const ProjectModel model =
            loadedModel(oneParameter("type=float\nsizeof=4\nvalue=" + fileText), floatBytes(value));
        QCOMPARE(model.text(0), shown);
        // value() on the optional that patchedImage returns throws if it is empty. The image must
        // equal the loaded bytes: untouched floats keep their bits instead of being parsed again
        // from the shown text.
        QCOMPARE(patchedImage(model).value(), floatBytes(value));
        const QVector<ParameterValue> values = savedValues(model);
        QCOMPARE(values.size(), 1);
        // The saved text may differ from the file's, but it must parse back to the very same bits.
        QCOMPARE(floatBits(parseFloat(QString::fromUtf8(values.first().text))), floatBits(value));
        QVERIFY(!model.isChanged(0));
    }

    void aTypedFloatIsTheSameInTheImageAndTheFile()
    {
        ProjectModel model =
            loadedModel(oneParameter("type=float\nsizeof=4\nvalue=1.5"), floatBytes(1.5f));
        model.setText(0, QStringLiteral("15.7777"));
        // A typed value is parsed once, and the same number reaches both the image and the file's
        // text, which is kept as typed.
        QCOMPARE(patchedImage(model).value(), floatBytes(15.7777f));
        QCOMPARE(savedValues(model).first().text, QByteArray("15.7777"));
    }

    // A type the editor cannot show is neither patched nor written, so its bytes stay.
    void anUnsupportedTypeKeepsItsBytes()
    {
        // d204 is 0x04d2 = 1234 in the first two bytes; the next two bytes are zero.
        const QByteArray image = QByteArray::fromHex("d2040000");
        const ProjectModel model =
            loadedModel(oneParameter("type=int16_t\nsizeof=2\nvalue=1234"), image);
        QCOMPARE(model.text(0), QStringLiteral("1234"));
        QCOMPARE(patchedImage(model).value(), image);
        QVERIFY(savedValues(model).isEmpty());
    }

    // An option list of a type the editor does not know still holds the file's choice, and
    // saving it untouched writes it back.
    void anOptionOfAnotherTypeKeepsItsValue()
    {
        // The image starts all zero, so the 01 in the patched image comes from the loaded value,
        // not from the image's bytes.
        const ProjectModel model = loadedModel(
            oneParameter("type=enum\nsizeof=1\nvalue=1\noptions=0|a,1|b"), QByteArray(4, '\0'));
        QCOMPARE(model.value(0), 1u);
        QCOMPARE(savedValues(model).first().text, QByteArray("1"));
        QCOMPARE(patchedImage(model)->toHex(), QByteArray("01000000"));
    }

    void typedTextIsReadByTheType_data()
    {
        QTest::addColumn<QByteArray>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<quint32>("value");
        QTest::addColumn<bool>("changed");
        const QByteArray uint16 = "type=uint16_t\nsizeof=2\nvalue=3000\n";
        QTest::newRow("a number of the type") << uint16 << "4000" << true << 4000u << true;
        // 0xbb8 is 3000, the loaded value, so the parameter is not changed though its text
        // differs.
        QTest::newRow("hexadecimal text") << uint16 << "0xbb8" << true << 3000u << false;
        // Surrounding blanks are ignored when reading the text.
        QTest::newRow("the same value spelt otherwise")
            << uint16 << " 3000 " << true << 3000u << false;
        // An invalid text leaves the value at its last valid 3000, yet still counts as a change,
        // as do the next two rows.
        QTest::newRow("beyond the type keeps the last valid value")
            << uint16 << "70000" << false << 3000u << true;
        QTest::newRow("not a number") << uint16 << "abc" << false << 3000u << true;
        QTest::newRow("empty text") << uint16 << "" << false << 3000u << true;
        const QByteArray masked = "type=uint8_t\nsizeof=1\nvalue=0x1FF\n";
        // The file's 0x1FF loads masked to 255, so typing 255 matches the loaded value and is no
        // change.
        QTest::newRow("the loaded text gives the loaded value")
            << masked << "255" << true << 255u << false;
        const QByteArray options = "type=uint8_t\nsizeof=1\nvalue=1\noptions=0|a,1|b\n";
        QTest::newRow("an option's value") << options << "0" << true << 0u << true;
        // 7 is none of the options, so it is invalid and the value stays at the option 1.
        QTest::newRow("a value that is no option") << options << "7" << false << 1u << true;
    }

    void typedTextIsReadByTheType()
    {
        QFETCH(QByteArray, keys);
        QFETCH(QString, typed);
        QFETCH(bool, valid);
        QFETCH(quint32, value);
        QFETCH(bool, changed);
        ProjectModel model = loadedModel(oneParameter(keys), QByteArray(4, '\0'));
        // valueChanged must fire exactly once when the text differs and not at all otherwise.
        // Typing " 3000 " fires it while the parameter stays unchanged.
        QSignalSpy spy(&model, &ProjectModel::valueChanged);
        QVERIFY(spy.isValid());
        // This is computed before setText, because afterwards the text always equals the typed
        // one.
        const bool textChanges = typed != model.text(0);
        model.setText(0, typed);
        // The typed text is kept as typed, even when it is invalid.
        QCOMPARE(model.text(0), typed);
        QCOMPARE(model.isValid(0), valid);
        QCOMPARE(model.value(0), value);
        QCOMPARE(model.isChanged(0), changed);
        QCOMPARE(model.changedCount(), changed ? 1 : 0);
        QCOMPARE(model.invalidCount(), valid ? 0 : 1);
        QCOMPARE(spy.count(), textChanges ? 1 : 0);
        // firstInvalidValue gives the index of the first invalid parameter, or -1 when there is
        // none.
        QCOMPARE(firstInvalidValue(model), valid ? -1 : 0);
    }

    // A value no text of its type gives (here NaN) is kept while its text is.
    void typingTheLoadedTextBackRestoresTheLoadedBits()
    {
        // These are the quiet-NaN float bits that the file's "nan" loads as; no text the editor
        // writes produces them again.
        const quint32 nan = 0x7FC00000;
        ProjectModel model =
            loadedModel(oneParameter("type=float\nsizeof=4\nvalue=nan"), QByteArray(4, '\0'));
        QCOMPARE(model.value(0), nan);
        QVERIFY(model.isValid(0));
        model.setText(0, QStringLiteral("1"));
        QCOMPARE(model.value(0), floatBits(1.0f));
        // Typing the loaded text back restores the loaded bits rather than parsing the text, so
        // the NaN returns unchanged.
        model.setText(0, model.loadedText(0));
        QCOMPARE(model.value(0), nan);
        QVERIFY(model.isValid(0) && !model.isChanged(0));
        QCOMPARE(model.changedCount(), 0);
    }

    void settingAValueGivesItsUsualText()
    {
        ProjectModel model = loadedModel(
            oneParameter("type=uint32_t\nsizeof=4\nvalue=15\nhexdisplay=1"), QByteArray(4, '\0'));
        model.setText(0, QStringLiteral("zz"));
        // Setting a value replaces the invalid "zz" with the value's usual text: eight hex digits
        // for a uint32_t with hexdisplay.
        model.setValue(0, 16);
        QCOMPARE(model.text(0), QStringLiteral("0x00000010"));
        QVERIFY(model.isValid(0));
        model.setValue(0, 15);
        // Setting the loaded value back yields the loaded text exactly, so the parameter counts as
        // unchanged.
        QCOMPARE(model.text(0), model.loadedText(0));
        QCOMPARE(model.changedCount(), 0);
        QCOMPARE(model.invalidCount(), 0);
    }

    // Only what a tab shows is saved; the image takes the values in table order.
    void patchingFollowsTheTableAndTheTabs()
    {
        // a (0, on A), b (2, on A and B), c (8, uint32_t with sizeof 2, on B), d (4, on no tab)
        // and e (5, sizeof 3, on A).
        const QByteArray config =
            "[common]\nparams_count=5\ntabs=A|B\ntab1param=1,2,5\ntab2param=2,3\n"
            "[param1]\nvar=a 0\ntype=uint32_t\nsizeof=4\nvalue=0x11223344\n"
            "[param2]\nvar=b 2\ntype=uint16_t\nsizeof=2\nvalue=0xAABB\n"
            "[param3]\nvar=c 8\ntype=uint32_t\nsizeof=2\nvalue=0x12345678\n"
            "[param4]\nvar=d 4\ntype=uint8_t\nsizeof=1\nvalue=9\n"
            "[param5]\nvar=e 5\ntype=uint8_t\nsizeof=3\nvalue=9\n";
        ProjectModel model = loadedModel(config, QByteArray(8, '\xee'));
        // Index 3 is d, listed on no tab.
        QVERIFY(!model.isShown(3));
        // a writes 44332211 at 0; b, later in the table, overwrites bytes 2 and 3 with bbaa. d is
        // not shown and e's size of 3 is not patched, so bytes 4 to 7 stay ee. c writes its low
        // two bytes, 7856, at 8, growing the image from 8 to 10 bytes.
        QCOMPARE(patchedImage(model)->toHex(), QByteArray("4433bbaaeeeeeeee7856"));
        QCOMPARE(savedValues(model).size(), 4);
        // a, b, c and e are saved, in table order; the third is c, whose number is 3 because saved
        // numbers count from 1.
        QCOMPARE(savedValues(model).at(2).number, 3);
    }

    void aValueAtTheEndGrowsTheImage()
    {
        // base_addr 0x10 makes address 0x10 offset 0 of an empty image; the patch grows the image
        // to four bytes.
        ProjectModel model =
            loadedModel("[common]\nparams_count=1\nbase_addr=0x10\ntabs=A\ntab1param=1\n"
                        "[param1]\nvar=a 0x10\ntype=uint32_t\nsizeof=4\nvalue=1\n",
                        QByteArray());
        QCOMPARE(patchedImage(model)->toHex(), QByteArray("01000000"));
    }

    void loadingStopsAtTheFirstProblem_data()
    {
        QTest::addColumn<QByteArray>("config");
        QTest::addColumn<int>("imageSize");
        QTest::addColumn<bool>("removeConfig");
        QTest::addColumn<bool>("removeProgram");
        QTest::addColumn<int>("problem");
        const QByteArray good = oneParameter("type=uint8_t\nsizeof=1\n");
        QTest::newRow("a good pair loads") << good << 4 << false << false << int(LoadProblem::None);
        QTest::newRow("no parameter file")
            << good << 4 << true << false << int(LoadProblem::ConfigUnreadable);
        // The program file is removed in this row too, yet the count problem is reported, because
        // the config is checked first.
        QTest::newRow("a count beyond the file's sections")
            << QByteArray("[common]\nparams_count=3\n") << 4 << false << true
            << int(LoadProblem::ParamCountInvalid);
        QTest::newRow("no program file")
            << good << 4 << false << true << int(LoadProblem::ProgramUnreadable);
        // Address 5 lies past the end of a four-byte image; address 4, equal to its size, still
        // loads in the pair-check rows.
        QTest::newRow("an address past the image")
            << oneParameter("type=uint8_t\nsizeof=1\n").replace("var=p 0", "var=p 5") << 4 << false
            << false << int(LoadProblem::AddressOutsideImage);
    }

    void loadingStopsAtTheFirstProblem()
    {
        QFETCH(QByteArray, config);
        QFETCH(int, imageSize);
        QFETCH(bool, removeConfig);
        QFETCH(bool, removeProgram);
        QFETCH(int, problem);
        // Both files are rewritten for each row, because the fixture's paths are shared and an
        // earlier row may have removed them.
        writeFile(m_files.config(), config);
        writeFile(m_files.program(), QByteArray(imageSize, '\0'));
        if (removeConfig)
            QFile::remove(m_files.config());
        if (removeProgram)
            QFile::remove(m_files.program());
        const PairLoad load = loadPair(m_files.config(), m_files.program());
        QCOMPARE(int(load.problem), problem);
        QCOMPARE(load.configRead(), !removeConfig);
        // The config's content is empty only when the config could not be read.
        QCOMPARE(load.project.configContent.isEmpty(), removeConfig);
        const bool unreadable = load.problem == LoadProblem::ConfigUnreadable ||
                                load.problem == LoadProblem::ProgramUnreadable;
        // The file status fails only for the two unreadable problems; a parse or address problem
        // leaves it ok.
        QCOMPARE(load.fileStatus.ok(), !unreadable);
    }
};

QTEST_GUILESS_MAIN(ProjectModelTest)
#include "tst_projectmodel.moc"
