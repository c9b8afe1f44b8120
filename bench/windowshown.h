#pragma once

// For the start-up benchmarks: once the first main window has painted, prints
// "shown <milliseconds> rows <count>" on standard output, the time since the launch that
// the variable TORVANE_BENCH_LAUNCHED holds (seconds since the epoch, as bash's
// EPOCHREALTIME gives them) and the editor rows the window holds, and closes the window.
// Call it from a Q_COREAPP_STARTUP_FUNCTION.
void closeMainWindowOnceShown();
