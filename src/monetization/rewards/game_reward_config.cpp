#include "monetization/rewards/game_reward_config.h"

#include "platform/core/json.h"

namespace Norvik {

JSON_RECORD(BaseModeRewardConfig, WinGemAmount, ExtraGemAmount, GameType)
JSON_RECORD(OnlineModeRewardConfig, WinGemAmount, ExtraGemAmount, GameType, DrawGemAmount, LoseGemAmount)
JSON_RECORD(GameRewardConfig, BaseModeRewardConfigs, OnlineModeRewardConfig, RewardAnimationEnabled)

GameRewardConfig GameRewardConfig::Default() {
    GameRewardConfig config;
    for (const auto type : ValuesOf<GameStartedType>()) {
        config.BaseModeRewardConfigs.push_back(BaseModeRewardConfig::Default(type));
    }
    return config;
}

}  // namespace Norvik
