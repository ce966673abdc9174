#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace Norvik {

/// Unbiased numbers from the system's secure generator, which no seed replays.
class CryptoRandom {
public:
    /// Not negative.
    int Next() const;
    /// These exclude `maxValue`, unless the range is empty. A range that runs backwards throws.
    int Next(int maxValue) const;
    int Next(int minValue, int maxValue) const;
    /// From 0 up to but excluding 1.
    double NextDouble() const;
    void NextBytes(std::span<std::byte> buffer) const;

private:
    std::uint32_t Draw() const;
};

}  // namespace Norvik
