/*
 * Arms SIGALRM for the watchdog's lifetime; if it fires, the handler writes a notice to standard
 * error and exits with code 1.
 */
#include "hangwatchdog.h"

#include <csignal>
#include <unistd.h>

namespace {

void reportHang(int)
{
    static const char message[] = "HangWatchdog: a call blocked; ending the test program\n";
    // Only async-signal-safe calls here.
    [[maybe_unused]] const ssize_t written = write(STDERR_FILENO, message, sizeof message - 1);
    _exit(1);
}

} // namespace

HangWatchdog::HangWatchdog(unsigned seconds)
{
    std::signal(SIGALRM, reportHang);
    alarm(seconds);
}

HangWatchdog::~HangWatchdog()
{
    alarm(0);
    std::signal(SIGALRM, SIG_DFL);
}
