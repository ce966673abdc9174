#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>
#include <stdexcept>

inline namespace Platform {

/// A SplitMix64 sequence: one seed gives the same numbers with every compiler and standard library.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed) : state(seed) {}

    std::uint64_t Next();
    /// From `min` up to but excluding `max`; `min` if that range is empty.
    int Range(int min, int max);
    float Range(float min, float max);
    /// From 0 up to but excluding 1.
    double Value();

    template <std::ranges::random_access_range Items>
    void Shuffle(Items&& items) {
        const auto first = std::ranges::begin(items);
        for (auto count = static_cast<int>(std::ranges::ssize(items)); count > 1; --count) {
            std::ranges::iter_swap(first + (count - 1), first + Range(0, count));
        }
    }

private:
    std::uint64_t state;
};

/// The app's shared sequence. It starts from the system's entropy unless it is seeded.
namespace Random {

RandomGenerator& Generator();

inline void Seed(std::uint64_t seed) {
    Generator() = RandomGenerator(seed);
}
inline std::uint64_t Next() {
    return Generator().Next();
}
/// Excludes `max`.
inline int Range(int min, int max) {
    return Generator().Range(min, max);
}
inline float Range(float min, float max) {
    return Generator().Range(min, max);
}
inline double Value() {
    return Generator().Value();
}

template <std::ranges::random_access_range Items>
void Shuffle(Items&& items) {
    Generator().Shuffle(items);
}

template <std::ranges::random_access_range Items>
std::ranges::range_value_t<Items> Pick(const Items& items) {
    if (std::ranges::empty(items)) throw std::out_of_range("There is nothing to pick from");
    return std::ranges::begin(items)[Range(0, static_cast<int>(std::ranges::ssize(items)))];
}

}  // namespace Random
}  // namespace Platform
