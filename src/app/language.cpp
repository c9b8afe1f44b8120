#include "language.h"

#include "usersettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

const QString languageKey = QStringLiteral("language");

Language current = Language::Chinese;
// Owned by the application object, so that they go with it.
QPointer<QTranslator> installed;

// Qt's Chinese from Qt's translations folder; our English from the catalogue built in.
QTranslator *loadTranslator(Language language)
{
    auto *translator = new QTranslator(QCoreApplication::instance());
    const bool loaded =
        language == Language::Chinese
            ? translator->load(QStringLiteral("qtbase_zh_CN"),
                               QLibraryInfo::location(QLibraryInfo::TranslationsPath))
            : translator->load(QStringLiteral(":/i18n/torvane_en.qm"));
    if (loaded)
        return translator;
    delete translator;
    return nullptr;
}

} // namespace

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("zh");
}

std::optional<Language> languageFromCode(const QString &code)
{
    for (const Language language : {Language::Chinese, Language::English}) {
        if (code.compare(languageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    }
    return std::nullopt;
}

bool applyLanguage(Language language)
{
    Q_INIT_RESOURCE(translations);
    delete installed;
    current = language;
    installed = loadTranslator(language);
    return installed && QCoreApplication::installTranslator(installed);
}

Language currentLanguage()
{
    return current;
}

Language savedLanguage()
{
    return languageFromCode(userSettings().value(languageKey).toString())
        .value_or(Language::Chinese);
}

void saveLanguage(Language language)
{
    userSettings().setValue(languageKey, languageCode(language));
}
