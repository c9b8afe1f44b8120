#pragma once

// The exit statuses of torvane-cli, the same for every command.
enum ExitStatus
{
    Success = 0,
    Findings = 1,   // findings, a difference or a failed check
    UsageError = 2, // wrong usage, a bad value, an unknown parameter
    FileError = 3,  // a file that cannot be read or written, a pair that does not load
};
