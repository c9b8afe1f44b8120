/*
 * Stores and reads one settings key that holds the folder of the last opened program file.
 */
#include "recentfolders.h"

#include "usersettings.h"

#include <QFileInfo>

namespace {
const QString pairFolderKey = QStringLiteral("recent/pairFolder");
}

namespace RecentFolders {

QString lastPairFolder()
{
    return userSettings().value(pairFolderKey).toString();
}

void remember(const QString &programPath)
{
    userSettings().setValue(pairFolderKey, QFileInfo(programPath).absolutePath());
}

} // namespace RecentFolders
