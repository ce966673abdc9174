/*
 * Draws random numbers from the platform's cipher library. Every number starts as 32 random bits,
 * which are then masked, reduced to a range or scaled to a fraction. No state is kept between
 * calls.
 */
#include "foundation/common/crypto_random.h"

#include <algorithm>
#include <limits>

#include "platform/io/cipher.h"

namespace Norvik {
namespace {

// The number of different draws, 2^32, which needs a 64-bit type.
constexpr std::int64_t DrawValues = std::int64_t{1} << 32;

}  // namespace

int CryptoRandom::Next() const {
    // The mask clears the top bit, so the result cannot be negative.
    return static_cast<int>(Draw() & std::numeric_limits<int>::max());
}

int CryptoRandom::Next(int maxValue) const {
    if (maxValue < 0) throw std::out_of_range("maxValue must not be negative");
    return Next(0, maxValue);
}

int CryptoRandom::Next(int minValue, int maxValue) const {
    if (minValue > maxValue) throw std::out_of_range("minValue must not exceed the maximum");
    // Also prevents a division by a range of zero below.
    if (minValue == maxValue) return minValue;

    // Draws beyond the last whole multiple of the range would favour its low end.
    const std::int64_t range = std::int64_t{maxValue} - minValue;
    // For a range of 10 the limit is 4294967290, so the six highest draws are repeated.
    const std::int64_t limit = DrawValues / range * range;
    std::int64_t value = Draw();
    while (value >= limit) value = Draw();
    // The sum is formed in 64 bits, so even the full span of int cannot overflow.
    return static_cast<int>(minValue + value % range);
}

double CryptoRandom::NextDouble() const {
    // The highest draw is one less than the divisor, and a double holds the quotient exactly, so 1
    // is never reached.
    return static_cast<double>(Draw()) / DrawValues;
}

void CryptoRandom::NextBytes(std::span<std::byte> buffer) const {
    const std::string bytes = Cipher::RandomBytes(buffer.size());
    std::ranges::copy(std::as_bytes(std::span(bytes)), buffer.begin());
}

std::uint32_t CryptoRandom::Draw() const {
    std::uint32_t value = 0;
    NextBytes(std::as_writable_bytes(std::span(&value, 1)));
    return value;
}

}  // namespace Norvik
