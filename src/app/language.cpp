/*
 * Keeps the window's language for the whole process. applyLanguage swaps the one installed
 * translator and records the choice, and currentLanguage reports that choice. savedLanguage and
 * saveLanguage keep its two-letter code in the user settings. The translator is parented to the
 * application object and held in a QPointer, so the next apply can delete it.
 */
#include "language.h"

#include "usersettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const QString languageKey = QStringLiteral("language");

// Chinese until applyLanguage is first called.
WindowLanguage current = WindowLanguage::Chinese;
// Owned by the application object, so that they go with it.
QPointer<QTranslator> installed;

// Qt's Chinese from Qt's translations folder; our English from the catalogue built in.
QTranslator *loadTranslator(WindowLanguage language)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == WindowLanguage::Chinese
            ? translator->load(QStringLiteral("qtbase_zh_CN"),
                               QLibraryInfo::location(QLibraryInfo::TranslationsPath))
            : translator->load(QStringLiteral(":/i18n/torvane_en.qm"));
    if (loaded)
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString languageCode(WindowLanguage language)
{
    return language == WindowLanguage::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<WindowLanguage> languageFromCode(const QString &code)
{
    // The match ignores case, so "EN" gives English while "fr" or an empty code gives nullopt.
    for (const WindowLanguage language : {WindowLanguage::Chinese, WindowLanguage::English}) {
        if (code.compare(languageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

bool applyLanguage(WindowLanguage language)
{
    // Registers the embedded translations resource, so that the ":/i18n/" path below can be found.
    Q_INIT_RESOURCE(translations);
    delete installed;
    // Set before loading, so currentLanguage reports the requested language even when its
    // catalogue fails to load.
    current = language;
    installed = loadTranslator(language);
    // False when nothing loaded; the earlier translator is already deleted by then.
    return installed && QCoreApplication::installTranslator(installed);
}

WindowLanguage currentLanguage()
{
    return current;
}

WindowLanguage savedLanguage()
{
    // A missing or unrecognised stored code falls back to Chinese.
    return languageFromCode(userSettings().value(languageKey).toString())
        .value_or(WindowLanguage::Chinese);
}

void saveLanguage(WindowLanguage language)
{
    userSettings().setValue(languageKey, languageCode(language));
}
