#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline namespace Platform {

/// The nearest number with that many decimals; a tie goes to the even digit, so 0.5 gives 0 and 1.5 gives 2.
inline double RoundHalfEven(double value, int decimals = 0) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

/// Rounds half to even. Saturates at the limits of int, and gives 0 for what is not a number.
inline int RoundToInt(double value) {
    using Limits = std::numeric_limits<int>;
    if (std::isnan(value)) return 0;
    return static_cast<int>(std::clamp<double>(std::nearbyint(value), Limits::min(), Limits::max()));
}

inline int FloorToInt(double value) {
    return RoundToInt(std::floor(value));
}
inline int CeilToInt(double value) {
    return RoundToInt(std::ceil(value));
}

}  // namespace Platform
