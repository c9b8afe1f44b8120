#pragma once

#include <QSettings>

// The window's settings kept for the user across runs (the language, the view chosen, the
// folder of the last pair), in the platform's own store: the registry on Windows, an INI
// file elsewhere.
inline QSettings userSettings()
{
    return QSettings(QStringLiteral("Torvane"), QStringLiteral("Torvane"));
}
