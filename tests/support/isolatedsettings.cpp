#include "isolatedsettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// The settings' folder of the moment; the one before goes with what was in it.
std::unique_ptr<QTemporaryDir> &settingsFolder()
{
    static std::unique_ptr<QTemporaryDir> folder;
    return folder;
}

} // namespace

void useFreshSettings()
{
    settingsFolder() = std::make_unique<QTemporaryDir>();
    for (const QSettings::Format format : {QSettings::IniFormat, QSettings::NativeFormat})
        QSettings::setPath(format, QSettings::UserScope, settingsFolder()->path());
}

// Before the first test, so that no test reads or writes the user's own settings.
Q_COREAPP_STARTUP_FUNCTION(useFreshSettings)
