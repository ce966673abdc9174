#pragma once

#include <array>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// Remote config's `RCNV_ONLINE_MULTIPLAYER_CONFIG`, in seconds.
struct OnlineMultiplayerConfig {
    /// The least and the most.
    using Bounds = std::array<float, 2>;

    Bounds OpponentReactionDelay{0.5F, 2};
    Bounds MatchmakingDuration{2, 10};
    int PlayerDisconnectedTimeout = 10;
    int PlayerFoundNoticeDuration = 4;
    int TurnDuration = 30;
};

void from_json(const Json& json, OnlineMultiplayerConfig& config);

float DrawBetween(OnlineMultiplayerConfig::Bounds bounds);

}  // namespace Norvik
