#include "monetization/rewards/reward_controller.h"

#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"
#include "table/endings/animation_controller.h"

namespace Norvik {

void NV_RewardController::Init() {
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { OnRemoteConfigFetched(); });
}

void NV_RewardController::OnRemoteConfigFetched() {
    config = NV_RemoteConfigController::instance().GetRCValueForObject(RCNorvikInternal::RCNV_GAME_REWARD_CONFIG,
                                                                       GameRewardConfig::Default());
}

BaseModeRewardConfig NV_RewardController::GetBaseModeRewardConfig(GameStartedType type) const {
    if (type == GameStartedType::Online) return config.OnlineModeRewardConfig;
    const auto mode = std::ranges::find(config.BaseModeRewardConfigs, type, &BaseModeRewardConfig::GameType);
    return mode == config.BaseModeRewardConfigs.end() ? BaseModeRewardConfig{} : *mode;
}

int NV_RewardController::GetBaseRewardAmount(GameStartedType type, std::optional<bool> isWon) const {
    if (type != GameStartedType::Online) return isWon == false ? 0 : GetBaseModeRewardConfig(type).WinGemAmount;

    const OnlineModeRewardConfig& online = config.OnlineModeRewardConfig;
    if (!isWon) return online.DrawGemAmount;
    return *isWon ? online.WinGemAmount : online.LoseGemAmount;
}

Task<int> NV_RewardController::RewardPlayer(GameStartedType type, std::optional<bool> isWon,
                                            std::function<void(int)> onEarned) {
    const int base = GetBaseRewardAmount(type, isWon);
    if (base <= 0 || !config.RewardAnimationEnabled) co_return base;
    co_return co_await AnimationController::instance().PlayWinRewardAnimation(base, GetExtraRewardAmount(type),
                                                                              std::move(onEarned));
}

}  // namespace Norvik
