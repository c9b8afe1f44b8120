#pragma once

#include <QString>

// The flash programmer is a separate tool that registers itself as the handler of
// zentaburn: URLs; Torvane starts it detached and never waits for it.

enum class ProgrammerStart
{
    Started,
    NotInstalled,
    FailedToStart
};

// Starts the programmer with the command URL, detached: in a session of its own, it
// outlives Torvane and is never left a zombie.
//
// Linux: the desktop's default handler of x-scheme-handler/zentaburn, launched as the
// desktop launches it (GIO), so that its desktop entry's own arguments, field codes and
// programs such as "env FOO=1" are kept and the URL arrives untouched as the %u argument.
// GIO skips an entry whose program is missing: NotInstalled. GIO starts the program
// through its launch helper, so a program the helper then cannot run goes unseen here.
// Windows: the program in the "URL Protocol" value of HKEY_CLASSES_ROOT\zentaburn, with
// the URL as its only argument.
//
// *handler receives what was tried, for the log: the desktop entry's file on Linux, the
// program on Windows; empty when none is installed. *errorMessage receives GIO's or the
// system's message when the start failed.
ProgrammerStart startProgrammer(const QString &url, QString *handler = nullptr,
                                QString *errorMessage = nullptr);
