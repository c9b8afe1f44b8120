#pragma once

#include <QString>

// The folder of the last pair opened, kept across runs, so that the first dialog after a
// start or New Project opens where the user last worked. Kept in an INI file in the user's
// configuration folder on every platform (QSettings::IniFormat, user scope), so that it
// never reaches the registry and tests can keep it apart.
namespace RecentFolders {

// The folder of the last pair's program file; empty before the first pair.
QString lastPairFolder();
// Remembers the folder of the program file of a pair that was opened.
void remember(const QString &programPath);

} // namespace RecentFolders
