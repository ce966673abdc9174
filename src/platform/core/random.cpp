#include "platform/core/random.h"

#include <random>

#include "platform/core/static.h"

inline namespace Platform {
namespace {

struct SharedSequence {
    static std::uint64_t Entropy() {
        std::random_device device;
        return std::uniform_int_distribution<std::uint64_t>()(device);
    }

    RandomGenerator generator{Entropy()};
};

Static<SharedSequence> shared;

}  // namespace

std::uint64_t RandomGenerator::Next() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ (bits >> 30)) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ (bits >> 27)) * 0x94D049BB133111EB;
    return bits ^ (bits >> 31);
}

int RandomGenerator::Range(int min, int max) {
    if (max <= min) return min;
    // With 64 bits for at most 2^32 outcomes, the bias of the remainder is below one in four billion.
    const auto outcomes = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % outcomes));
}

float RandomGenerator::Range(float min, float max) {
    const double offset = Value() * (double{max} - min);
    return static_cast<float>(min + offset);
}

double RandomGenerator::Value() {
    return static_cast<double>(Next() >> 11) * 0x1p-53;
}

RandomGenerator& Random::Generator() {
    return shared->generator;
}

}  // namespace Platform
