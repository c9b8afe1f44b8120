#pragma once

#include <QString>

#include <optional>

// The window's language. Chinese is the language the texts are written in; English comes
// from the catalogue built into the program. Qt's own texts (dialog buttons, file dialogs,
// field menus) follow the window's language, whatever the system's locale.
enum class WindowLanguage
{
    Chinese,
    English
};

// "zh" and "en", as --language takes them and the settings keep them.
QString languageCode(WindowLanguage language);
std::optional<WindowLanguage> languageFromCode(const QString &code);

// Installs the translations of the language in place of those of the one before; every
// window then gets QEvent::LanguageChange. False when one of them could not be loaded.
bool applyLanguage(WindowLanguage language);
WindowLanguage currentLanguage();

// The language picked in the window, kept across runs; Chinese when none was picked.
WindowLanguage savedLanguage();
void saveLanguage(WindowLanguage language);
