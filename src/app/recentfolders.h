#pragma once

#include <QString>

// The folder of the last pair opened, kept across runs in the user's settings, so that the
// first dialog after a start or New Project opens where the user last worked.
namespace RecentFolders {

// The folder of the last pair's program file; empty before the first pair.
QString lastPairFolder();
// Remembers the folder of the program file of a pair that was opened.
void remember(const QString &programPath);

} // namespace RecentFolders
