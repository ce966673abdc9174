#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

/// Prints one figure as "name: value".
void Report(std::string_view name, double value);

/// How often `operator new` has been called in this process.
std::uint64_t AllocationCount();

/// The value that `fraction` of the samples do not exceed.
double Percentile(std::vector<double> samples, double fraction);

/// How long `work` takes.
template <class Work>
double Milliseconds(Work&& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

/// A group of figures. Define one as a constant in the file that measures them, and `bench` finds it:
///
///     const Topic melds("melds", [] { Report("melds_us", MeasureMelds()); });
class Topic {
public:
    Topic(std::string_view name, void (*measure)());

    /// In the order of their names.
    static std::vector<const Topic*> All();

    std::string_view name;
    void (*measure)();

private:
    static inline const Topic* newest = nullptr;
    const Topic* previous;
};
