#include "programmer.h"

#include <QProcess>
#include <QStringList>

#ifdef Q_OS_WIN
#include <QSettings>
#else
#include <QFile>
#include <QStandardPaths>

#include <gio/gio.h>
#endif

#ifdef Q_OS_WIN
QString findProgrammer()
{
    return QSettings(QStringLiteral("HKEY_CLASSES_ROOT\\zentaburn"), QSettings::NativeFormat)
        .value(QStringLiteral("URL Protocol"))
        .toString();
}
#else
namespace {
// The first word of the handler's Exec line. g_app_info_get_executable() cuts the
// line at the first space, which breaks a quoted path such as "/home/A B/bin/tool".
QString handlerProgram(GAppInfo *handler)
{
    const char *commandLine = g_app_info_get_commandline(handler);
    gchar **argv = nullptr;
    if (!commandLine || !g_shell_parse_argv(commandLine, nullptr, &argv, nullptr))
        return {};
    const QString program = QFile::decodeName(argv[0]);
    g_strfreev(argv);
    return program;
}
} // namespace

QString findProgrammer()
{
    GAppInfo *handler = g_app_info_get_default_for_uri_scheme("zentaburn");
    if (!handler)
        return {};
    const QString program = handlerProgram(handler);
    g_object_unref(handler);
    // A bare name is looked up in PATH; a path must name an executable file.
    return program.isEmpty() ? QString() : QStandardPaths::findExecutable(program);
}
#endif

ProgrammerStart startProgrammer(const QString &url, QString *program)
{
    const QString executable = findProgrammer();
    if (program)
        *program = executable;
    if (executable.isEmpty())
        return ProgrammerStart::NotInstalled;
    return QProcess::startDetached(executable, QStringList{url}) ? ProgrammerStart::Started
                                                                 : ProgrammerStart::FailedToStart;
}
