#pragma once

#include <functional>
#include <optional>

#include "foundation/services/singleton.h"
#include "monetization/rewards/game_reward_config.h"
#include "platform/core/task.h"

namespace Norvik {

/// Says how many gems the end of a game earns. It credits nothing itself. An absent `isWon` is a game with no winner.
class NV_RewardController final : public Singleton<NV_RewardController> {
public:
    /// The defaults hold until remote config is ready.
    void Init();

    BaseModeRewardConfig GetBaseModeRewardConfig(GameStartedType type) const;
    int GetBaseRewardAmount(GameStartedType type, std::optional<bool> isWon) const;
    int GetExtraRewardAmount(GameStartedType type) const { return GetBaseModeRewardConfig(type).ExtraGemAmount; }

    /// Shows the reward with its offer of extra gems, and answers the gems to award. `onEarned` hears the whole reward
    /// as soon as the extra gems of a video are earned, long before the player has gone on.
    Task<int> RewardPlayer(GameStartedType type, std::optional<bool> isWon, std::function<void(int)> onEarned = {});

private:
    void OnRemoteConfigFetched();

    GameRewardConfig config = GameRewardConfig::Default();
};

}  // namespace Norvik
