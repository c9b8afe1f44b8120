#pragma once

#include <QStringList>

// The commands of torvane-cli. Each takes the whole argument list, [program, command,
// arguments...], and returns the process's exit status (exitstatus.h).
int runShow(const QStringList &arguments);
int runCheck(const QStringList &arguments);
int runSet(const QStringList &arguments);
int runDiff(const QStringList &arguments);
int runVerify(const QStringList &arguments);
int runFlash(const QStringList &arguments);

// Reads the command from the arguments and runs it.
int runCli(const QStringList &arguments);
