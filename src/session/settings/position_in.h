#pragma once

#include <algorithm>
#include <optional>
#include <span>
#include <string>

namespace Norvik {

/// Where `entry` first stands among the choices of a setting, if it does.
inline std::optional<int> PositionIn(std::span<const std::string> choices, const std::string& entry) {
    const auto found = std::ranges::find(choices, entry);
    if (found == choices.end()) return std::nullopt;
    return static_cast<int>(found - choices.begin());
}

}  // namespace Norvik
