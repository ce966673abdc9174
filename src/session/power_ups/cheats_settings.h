#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// Where a power-up's price comes from.
struct CheatConfig {
    std::string Name;
    /// The name of a member of `RCGameKeys`.
    std::string GemCost_RCGameKey;

    /// 0 while remote config cannot answer.
    int CheatCost() const;
};

struct NV_CheatsSettings {
    std::vector<CheatConfig> Cheats;

    /// Throws unless exactly one entry has that name.
    const CheatConfig& GetCheatConfig(std::string_view name) const;
};

void from_json(const Json& json, NV_CheatsSettings& settings);

}  // namespace Norvik
