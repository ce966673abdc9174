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

/// The heap's blocks for the texts of these records, which are often a little larger than was asked for.
double TextKibibytes(const std::deque<Norvik::Log>& records) {
    std::size_t bytes = 0;
    for (const Norvik::Log& record : records) {
        for (const std::string* text : {&record.Message, &record.Category, &record.Context.Name()}) {
            const bool isOnHeap = text->capacity() > std::string().capacity();
            if (isOnHeap) bytes += malloc_usable_size(const_cast<char*>(text->data()));
        }
    }
    return static_cast<double>(bytes) / 1024;
}

/// The log's share is what a copy of it takes, with the original's texts in place of the copy's. The copy grows record
/// by record, as the log did, so that its index has doubled as often as the log's.
double HeapKibibytesBesidesLog() {
    const double whole = HeapKibibytes();
    const auto& log = Norvik::Debug::Logs();
    std::deque<Norvik::Log> copy;
    for (const Norvik::Log& record : log) copy.push_back(record);
    return whole - (HeapKibibytes() - whole - TextKibibytes(copy) + TextKibibytes(log));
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
