// Qt's own texts (dialog buttons, file dialogs, field menus) follow the window's language,
// whatever the system's locale: the tests run under C.UTF-8.
#include "app/language.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTest>

namespace {

QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

class QtTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    // Each test starts in English, whatever an earlier one left installed, so that each
    // passes alone and in any order.
    void init() { QVERIFY(applyLanguage(Language::English)); }

    void theLocaleIsNotChinese()
    {
        QVERIFY(QLocale::system().language() != QLocale::Chinese);
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void chineseLoadsQtsChineseWhateverTheLocale()
    {
        QVERIFY(applyLanguage(Language::Chinese));
        QCOMPARE(cancelText(), QStringLiteral("取消"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("查找范围："));
    }

    void englishLoadsNoneOfQtsTranslations()
    {
        QVERIFY(applyLanguage(Language::Chinese));
        QVERIFY(applyLanguage(Language::English));
        QCOMPARE(currentLanguage(), Language::English);
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void switchingBackBringsQtsChineseBack()
    {
        QVERIFY(applyLanguage(Language::English));
        QVERIFY(applyLanguage(Language::Chinese));
        QCOMPARE(currentLanguage(), Language::Chinese);
        QCOMPARE(cancelText(), QStringLiteral("取消"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
