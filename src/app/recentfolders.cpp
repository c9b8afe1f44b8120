#include "recentfolders.h"

#include <QFileInfo>
#include <QSettings>

#include <memory>

namespace {

const QString pairFolderKey = QStringLiteral("recent/pairFolder");

std::unique_ptr<QSettings> userSettings()
{
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("Torvane"), QStringLiteral("torvane"));
}

} // namespace

namespace RecentFolders {

QString lastPairFolder()
{
    return userSettings()->value(pairFolderKey).toString();
}

void remember(const QString &programPath)
{
    userSettings()->setValue(pairFolderKey, QFileInfo(programPath).absolutePath());
}

} // namespace RecentFolders
