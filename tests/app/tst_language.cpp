// Choosing the window's language: on the command line, with the switch of the status bar
// (applied at once and kept for the next start), Chinese when nothing was chosen.
#include "app/language.h"
#include "app/mainwindow.h"
#include "app/startup.h"

#include "windowdriver.h"

#include <QComboBox>
#include <QCommandLineParser>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

// Lets WindowLanguage serve as a column type in the data-driven test below, for QTest::addColumn
// and QFETCH.
Q_DECLARE_METATYPE(WindowLanguage)

namespace {

QString buttonText(const MainWindow &window, const char *objectName)
{
    return window.findChild<QPushButton *>(QLatin1String(objectName))->text();
}

QComboBox *languageSwitch(const MainWindow &window)
{
    return window.findChild<QComboBox *>(QStringLiteral("comboBox_Language"));
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_settings;

private slots:
    void initTestCase()
    {
        // Runs once before all tests: native user-scope settings are pointed at the temporary
        // directory, so the languages the tests keep land there.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_settings.path());
    }

    void init()
    {
        // Runs before each test: clearing the settings drops any language a previous test kept,
        // and the installed language goes back to Chinese, as two tests switch to English.
        QSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane")).clear();
        applyLanguage(WindowLanguage::Chinese);
    }

    void chineseUnlessChosenOtherwise()
    {
        // With the settings cleared in init and an empty request, nothing was chosen, so Chinese
        // is expected.
        QCOMPARE(startLanguage(QString()), WindowLanguage::Chinese);
    }

    void theCommandLineChooses_data()
    {
        // Columns are the code kept beforehand (empty means none), the full argument list with the
        // program name, the language expected, and the positional arguments left over.
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<WindowLanguage>("language");
        QTest::addColumn<QStringList>("pair");
        QTest::newRow("English asked for")
            << QString() << QStringList{"torvane", "--language", "en"} << WindowLanguage::English
            << QStringList();
        // The joined option form is accepted too; the command line wins over the kept English, and
        // the two file names after the option stay positional.
        QTest::newRow("Chinese asked for over English kept")
            << "en" << QStringList{"torvane", "--language=zh", "a.bin", "a.ini"}
            << WindowLanguage::Chinese << QStringList{"a.bin", "a.ini"};
        QTest::newRow("nothing asked for takes the language kept")
            << "en" << QStringList{"torvane"} << WindowLanguage::English << QStringList();
        // An unknown code is not an error: it falls through to the default, Chinese.
        QTest::newRow("an unknown language is passed over")
            << QString() << QStringList{"torvane", "--language", "fr"} << WindowLanguage::Chinese
            << QStringList();
    }

    void theCommandLineChooses()
    {
        QFETCH(QString, saved);
        QFETCH(QStringList, arguments);
        QFETCH(WindowLanguage, language);
        QFETCH(QStringList, pair);
        if (!saved.isEmpty())
            saveLanguage(*languageFromCode(saved));
        QCommandLineParser parser;
        // The parser is passed in so its positional arguments can be checked after the request is
        // read.
        const StartRequest request = readStartRequest(parser, arguments);
        QCOMPARE(parser.positionalArguments(), pair);
        QCOMPARE(startLanguage(request.language), language);
    }

    void theSwitchAppliesAtOnceAndIsKept()
    {
        MainWindow window;
        QComboBox *choice = languageSwitch(window);
        QVERIFY(choice);
        QCOMPARE(choice->currentText(), QStringLiteral("中文"));
        QCOMPARE(buttonText(window, "pushButton_SaveProgram"), QStringLiteral("保存\n程序"));

        choice->setFocus();
        // Index 1 is English and index 0 Chinese, as the checks after each choice show.
        chooseOption(choice, 1);
        // Delivers events already posted, so any that the switch posted are handled before the
        // texts are compared.
        QCoreApplication::sendPostedEvents();
        QCOMPARE(currentLanguage(), WindowLanguage::English);
        // Both the installed language and the kept one change, which is what carries the choice to
        // the next start.
        QCOMPARE(savedLanguage(), WindowLanguage::English);
        QCOMPARE(choice->currentText(), QStringLiteral("English"));
        QCOMPARE(buttonText(window, "pushButton_SaveProgram"), QStringLiteral("Save\nProgram"));
        QCOMPARE(window.windowTitle(), QStringLiteral("Torvane 1.0"));

        chooseOption(choice, 0);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(savedLanguage(), WindowLanguage::Chinese);
        QCOMPARE(buttonText(window, "pushButton_SaveProgram"), QStringLiteral("保存\n程序"));
        QCOMPARE(buttonText(window, "pushButton_AutoProgram"), QStringLiteral("立即\n烧写"));
    }

    void aWindowMadeInEnglishStartsInEnglish()
    {
        // The language is installed before the window is built, and the window takes it up at
        // construction for its texts and its switch alike.
        QVERIFY(applyLanguage(WindowLanguage::English));
        MainWindow window;
        QCOMPARE(buttonText(window, "pushButton_NewProject"), QStringLiteral("New\nProject"));
        QCOMPARE(languageSwitch(window)->currentText(), QStringLiteral("English"));
    }
};

QTEST_MAIN(LanguageTest)
#include "tst_language.moc"
