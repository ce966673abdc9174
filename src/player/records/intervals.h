#pragma once

#include <algorithm>
#include <span>
#include <stdexcept>

namespace Norvik {

/// Holds `index` within a list of intervals between requests to the player, and answers the interval there.
inline int ClampToInterval(int& index, std::span<const int> intervals) {
    if (intervals.empty()) throw std::invalid_argument("The list of intervals is empty");
    index = std::clamp(index, 0, static_cast<int>(intervals.size()) - 1);
    return intervals[index];
}

}  // namespace Norvik
