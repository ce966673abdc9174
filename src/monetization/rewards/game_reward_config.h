#pragma once

#include <vector>

#include "platform/core/json_fwd.h"
#include "session/launched_game_info.h"

namespace Norvik {

struct BaseModeRewardConfig {
    static BaseModeRewardConfig Default(GameStartedType type) { return {.WinGemAmount = 10, .GameType = type}; }

    int WinGemAmount = 0;
    /// Offered on top, for watching a video.
    int ExtraGemAmount = 0;
    GameStartedType GameType = GameStartedType::Solo;
};

struct OnlineModeRewardConfig : BaseModeRewardConfig {
    int DrawGemAmount = 0;
    int LoseGemAmount = 0;
};

/// The gems that a game pays in each mode.
struct GameRewardConfig {
    static GameRewardConfig Default();

    std::vector<BaseModeRewardConfig> BaseModeRewardConfigs;
    Norvik::OnlineModeRewardConfig OnlineModeRewardConfig;
    bool RewardAnimationEnabled = true;
};

void from_json(const Json& json, GameRewardConfig& record);

}  // namespace Norvik
