#pragma once

#include <functional>

// QBENCHMARK times the whole of its block. A figure that needs work before each run that is
// not its own (a close needs the pages that it removes) times its part alone here: runs
// prepare and then measure until the measured parts add up to at least 100 ms (what
// scripts/bench asks of QBENCHMARK with -minimumvalue 100), and reports their mean to
// Qt Test as the function's wall time, which -median and -csv then treat as QBENCHMARK's.
void benchmarkPart(const std::function<void()> &prepare, const std::function<void()> &measure);
