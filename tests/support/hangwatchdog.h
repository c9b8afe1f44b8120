#pragma once

// While it lives, a call that blocks for the given seconds ends the test program with a
// message and exit code 1 (through SIGALRM), so that a test of something that could
// hang, such as opening a FIFO, fails instead of waiting forever.
class HangWatchdog
{
public:
    explicit HangWatchdog(unsigned seconds = 10);
    ~HangWatchdog();
    HangWatchdog(const HangWatchdog &) = delete;
    HangWatchdog &operator=(const HangWatchdog &) = delete;
};
