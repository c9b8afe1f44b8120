#include "programmer.h"

#ifdef Q_OS_WIN
#include <QProcess>
#include <QSettings>
#include <QStringList>
#else
#include <QFile>

#include <gio/gdesktopappinfo.h>
#include <gio/gio.h>
#include <unistd.h>
#endif

#ifdef Q_OS_WIN
ProgrammerStart startProgrammer(const QString &url, QString *handler, QString *errorMessage)
{
    const QString program =
        QSettings(QStringLiteral("HKEY_CLASSES_ROOT\\zentaburn"), QSettings::NativeFormat)
            .value(QStringLiteral("URL Protocol"))
            .toString();
    if (handler)
        *handler = program;
    if (program.isEmpty())
        return ProgrammerStart::NotInstalled;
    QProcess process;
    process.setProgram(program);
    process.setArguments(QStringList{url});
    if (process.startDetached())
        return ProgrammerStart::Started;
    if (errorMessage)
        *errorMessage = process.errorString();
    return ProgrammerStart::FailedToStart;
}
#else
namespace {

// Runs in the started process before its program: a session of its own, as
// QProcess::startDetached gives, so that closing the terminal Torvane was started from
// does not hang it up. GLib starts it from an intermediate process, which it waits for at
// once: the program is nobody's child and never a zombie.
void ownSession(gpointer)
{
    setsid();
}

} // namespace

ProgrammerStart startProgrammer(const QString &url, QString *handler, QString *errorMessage)
{
    if (handler)
        handler->clear();
    GAppInfo *const app = g_app_info_get_default_for_uri_scheme("zentaburn");
    if (!app)
        return ProgrammerStart::NotInstalled;
    // On Unix the handlers GIO finds are desktop entries.
    GDesktopAppInfo *const entry = G_DESKTOP_APP_INFO(app);
    if (handler)
        *handler = QFile::decodeName(g_desktop_app_info_get_filename(entry));

    // What g_app_info_launch_uris does, with ownSession run in the started process.
    QByteArray uri = url.toUtf8();
    GList uris{uri.data(), nullptr, nullptr};
    GError *error = nullptr;
    const bool started = g_desktop_app_info_launch_uris_as_manager(
        entry, &uris, nullptr, G_SPAWN_SEARCH_PATH, ownSession, nullptr, nullptr, nullptr, &error);
    g_object_unref(app);
    if (started)
        return ProgrammerStart::Started;
    if (errorMessage)
        *errorMessage = error ? QString::fromUtf8(error->message) : QString();
    g_clear_error(&error);
    return ProgrammerStart::FailedToStart;
}
#endif
