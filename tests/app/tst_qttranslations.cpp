// Qt's own dialog texts follow the system's language where Qt's translations are there.
#include "app/startup.h"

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
    // Runs first: nothing is installed yet.
    void aLanguageWithoutTranslationsKeepsEnglish()
    {
        QVERIFY(!loadQtTranslations(QLocale(QLocale::Esperanto)));
        QCOMPARE(cancelText(), QStringLiteral("Cancel"));
    }

    void chineseIsLoaded()
    {
        QVERIFY(loadQtTranslations(QLocale(QLocale::Chinese, QLocale::China)));
        QCOMPARE(cancelText(), QStringLiteral("取消"));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "tst_qttranslations.moc"
