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
    void init() { QVERIFY(applyLanguage(WindowLanguage::English)); }

    void theLocaleIsNotChinese()
    {
        QVERIFY(QLocale::system().language() != QLocale::Chinese);
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void chineseLoadsQtsChineseWhateverTheLocale()
    {
        QVERIFY(applyLanguage(WindowLanguage::Chinese));
        QCOMPARE(cancelText(), QStringLiteral("取消"));
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"),
                 QStringLiteral("查找范围："));
    }

    void englishLoadsNoneOfQtsTranslations()
    {
        QVERIFY(applyLanguage(WindowLanguage::Chinese));
        QVERIFY(applyLanguage(WindowLanguage::English));
        QCOMPARE(currentLanguage(), WindowLanguage::English);
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void switchingBackBringsQtsChineseBack()
    {
        QVERIFY(applyLanguage(WindowLanguage::English));
        QVERIFY(applyLanguage(WindowLanguage::Chinese));
        QCOMPARE(currentLanguage(), WindowLanguage::Chinese);
        QCOMPARE(cancelText(), QStringLiteral("取消"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
