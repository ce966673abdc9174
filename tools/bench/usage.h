#pragma once

#include <ctime>
#include <fstream>

#include <unistd.h>

/// What this process has used so far.
namespace Usage {

inline double MillisecondsOf(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

/// Processor time of all threads since the launch, the loading of the libraries included.
inline double ProcessMilliseconds() {
    return MillisecondsOf(CLOCK_PROCESS_CPUTIME_ID);
}

inline double ThreadMilliseconds() {
    return MillisecondsOf(CLOCK_THREAD_CPUTIME_ID);
}

/// In mebibytes.
struct Memory {
    double resident = 0;
    /// Without the pages of libraries, fonts and other mapped files, which processes share and the system can drop.
    double unshared = 0;
};

inline Memory CurrentMemory() {
    double pages = 0;
    double resident = 0;
    double shared = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident >> shared;
    const double pageMebibytes = static_cast<double>(getpagesize()) / (1 << 20);
    return {resident * pageMebibytes, (resident - shared) * pageMebibytes};
}

}  // namespace Usage
