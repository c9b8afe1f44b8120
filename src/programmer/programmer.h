#pragma once

#include <QString>

// The flash programmer is a separate tool that registers itself as the handler of
// zentaburn: URLs; Torvane starts it detached and never waits for it.

// The programmer's executable, or empty text when none is installed.
// Windows: the path in the "URL Protocol" value of HKEY_CLASSES_ROOT\zentaburn.
// Elsewhere: the program of the desktop's default x-scheme-handler/zentaburn entry,
// resolved through PATH; an entry whose program is missing counts as none.
QString findProgrammer();

enum class ProgrammerStart
{
    Started,
    NotInstalled,
    FailedToStart
};

// Finds the programmer and starts it detached with url as its only argument.
// *program receives the executable that was tried (empty when none).
ProgrammerStart startProgrammer(const QString &url, QString *program = nullptr);
