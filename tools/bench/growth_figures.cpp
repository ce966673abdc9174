#include <sstream>

#include <fmt/format.h>
#include <malloc.h>

#include "bench/bench.h"
#include "drive/driver.h"
#include "foundation/logging/debug.h"

namespace {

/// Enough to have seen the screens, and loaded their pictures and fonts.
constexpr int WarmUpMatches = 5;
constexpr int Matches = 200;

double HeapKibibytes() {
    const auto heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd) / 1024;
}

/// The log's share is found by making a copy of it.
double HeapKibibytesBesidesLog() {
    const double whole = HeapKibibytes();
    const auto copy = Norvik::Debug::Logs();
    return whole - (HeapKibibytes() - whole);
}

void MeasureGrowth() {
    std::ostringstream output;
    Driver driver({}, output);
    driver.Run(fmt::format("play {}", WarmUpMatches));
    const double wholeBefore = HeapKibibytes();
    const double before = HeapKibibytesBesidesLog();
    driver.Run(fmt::format("play {}", Matches));
    Report("growth_kib", (HeapKibibytesBesidesLog() - before) / Matches);
    Report("growth_with_log_kib", (HeapKibibytes() - wholeBefore) / Matches);
}

const Topic topic("growth", MeasureGrowth);

}  // namespace
