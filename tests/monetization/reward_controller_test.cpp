/*
 * Checks how many gems a finished game earns by mode and result, first from the built-in defaults
 * and then from remote config. The config is read during the start, so a test sets it before going
 * home and then asks the one shared controller.
 */
#include "monetization/rewards/reward_controller.h"

#include "ads_fixture.h"

namespace {

using namespace Norvik;
using enum GameStartedType;

using RewardTest = AdsFixture;

/// For a win, no winner and a loss.
std::array<int, 3> Amounts(const NV_RewardController& rewards, GameStartedType type) {
    return {rewards.GetBaseRewardAmount(type, true), rewards.GetBaseRewardAmount(type, std::nullopt),
            rewards.GetBaseRewardAmount(type, false)};
}

TEST_F(RewardTest, TheDefaultsHoldBeforeRemoteConfigAndWhenItIsUnreadable) {
    // Asked before the app has got home, so these are the defaults; unreadable config must leave
    // the same ones.
    EXPECT_EQ(Amounts(NV_RewardController::instance(), VsRobot), (std::array{10, 10, 0}));

    Configure("RCNV_GAME_REWARD_CONFIG", "{broken");
    GoHome();
    EXPECT_EQ(Amounts(NV_RewardController::instance(), VsRobot), (std::array{10, 10, 0}));
    EXPECT_EQ(Amounts(NV_RewardController::instance(), Online), (std::array{0, 0, 0}));
}

TEST_F(RewardTest, EachModeAndResultHasItsAmount) {
    // A mode may be given by number or name. Both entries here mean VsRobot, and the first wins:
    // 7, not 99.
    Configure("RCNV_GAME_REWARD_CONFIG", R"({"RewardAnimationEnabled": false,
        "BaseModeRewardConfigs": [{"GameType": 2, "WinGemAmount": 7, "ExtraGemAmount": 3},
                                  {"GameType": "VsRobot", "WinGemAmount": 99}],
        "OnlineModeRewardConfig": {"WinGemAmount": 30, "DrawGemAmount": 5, "LoseGemAmount": 1}})");
    GoHome();
    auto& rewards = NV_RewardController::instance();

    // Against robots a game without a winner pays like a win, while online it has an amount of its
    // own. Solo has no entry and pays 0.
    EXPECT_EQ(Amounts(rewards, VsRobot), (std::array{7, 7, 0}));
    EXPECT_EQ(Amounts(rewards, Online), (std::array{30, 5, 1}));
    EXPECT_EQ(Amounts(rewards, Solo), (std::array{0, 0, 0}));
    EXPECT_EQ(rewards.GetExtraRewardAmount(VsRobot), 3);
    // The extra 3 gems are not part of this payment.
    EXPECT_EQ(rewards.RewardPlayer(VsRobot, true).Result(), 7);
}

}  // namespace
