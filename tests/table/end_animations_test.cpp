#include "player/user_data.h"
#include "table/endings/animation_controller.h"
#include "table/round_end_fixture.h"

namespace {

using Norvik::AnimationController;

class EndAnimationsTest : public RoundEndFixture {
protected:
    void WinTheGame() {
        Continue(KnockWithLayOffs({90, 27}));
        Tap("Knock");
        Until("WinAnimation");
    }

    Task<int> Reward(int gems, int extra) {
        Run("until PlayComputer\n wait 2");
        const Task<int> reward = AnimationController::instance().PlayWinRewardAnimation(gems, extra);
        Run("until GemReward/Continue 4\n wait 0.5");
        return reward;
    }
};
INSTANTIATE_TEST_SUITE_P(, EndAnimationsTest, BothDevices, DeviceName);

TEST_P(EndAnimationsTest, AWonGameIsCelebratedAndPaidWithItsVideo) {
    WinTheGame();
    Await("WinAnimation", "game-won", 1.5);
    Run("expect WinAnimation/Title You win!");
    Await("GemReward", "gems-falling", 1.3);
    Await("ExtraGems", "gems-offer");
    Run("expect RewardCount +10\n tap ExtraGems");
    EXPECT_FALSE(IsEnabled("GemReward/Continue") || IsEnabled("ExtraGems"));

    ASSERT_TRUE(WaitFor([] { return IsEnabled("GemReward/Continue"); }));
    Run("expect RewardCount +20\n absent ExtraGems\n absent BonusMessage\n tap GemReward/Continue");
    Await("EndOfGame", "end-of-game", 3);
    Run("expect EndOfGame/Title You won\n until Diamond 0\n expect GemCount 70\n tap EndOfGame/NewGame\n wait 5");
    EXPECT_FALSE(TheDealer().HasGameEnded());
}

TEST_P(EndAnimationsTest, AnAnimationThatFailsStillEndsAndPaysTheGame) {
    // The loss of the whole cancels it, and that of a part makes it throw.
    const std::pair<const char*, const char*> losses[]{{"WinAnimation", "WinAnimation"},
                                                       {"WinAnimation", "WinAnimation/Logo"},
                                                       {"GemReward", "GemReward"},
                                                       {"GemReward", "GemReward/Continue"}};
    for (const auto& [animation, lost] : losses) {
        WinTheGame();
        const int gems = Norvik::NorvikAdapter::GetMainCurrency().amount();
        Until(animation);
        Object::FindInScene(lost)->Destroy();
        Run("until EndOfGame\nwait 1");
        EXPECT_FALSE(Object::FindInScene(animation)) << lost;
        EXPECT_EQ(Norvik::NorvikAdapter::GetMainCurrency().amount(), gems + 10) << lost;
        driver.Quit();
    }
}

TEST_P(EndAnimationsTest, ATapSkipsTheAnnouncement) {
    WinTheGame();
    Run("tap WinAnimation\n wait 0.5\n absent WinAnimation");
}

TEST_P(EndAnimationsTest, AVideoThatIsAbandonedOrCannotBeShownLeavesTheOfferOpen) {
    const Task<int> reward = Reward(1, 5);
    Run("tap ExtraGems\n until TestVideo\n wait 1\n tap CloseAd\n wait 1");
    EXPECT_TRUE(IsEnabled("GemReward/Continue") && IsEnabled("ExtraGems"));

    Run("wait 5\n service ads error\n tap ExtraGems");
    ASSERT_TRUE(WaitFor([] { return IsEnabled("GemReward/Continue") && IsEnabled("ExtraGems"); }));
    Sight::Find("GemReward/Continue").at(0).object->Get<Button>()->onClick.Raise();
    EXPECT_FALSE(IsEnabled("ExtraGems"));
    Wait(1);
    EXPECT_EQ(reward.Result(), 1);
}

TEST_P(EndAnimationsTest, AFailedFlightOfTheExtraGemsStillLetsThePlayerGoOn) {
    const Task<int> reward = Reward(1, 5);
    Run("tap ExtraGems\n until TestVideo");
    ASSERT_TRUE(WaitFor([] { return Sight::Find("TestVideo").empty(); }));
    Object::FindInScene("RewardCount")->Destroy();
    EXPECT_FALSE(IsEnabled("GemReward/Continue"));
    ASSERT_TRUE(WaitFor([] { return IsEnabled("GemReward/Continue"); }));
    Run("tap GemReward/Continue\n wait 1");
    EXPECT_EQ(reward.Result(), 6);
}

TEST_P(EndAnimationsTest, ALargeRewardTakesNoLongerAndIsCountedInFull) {
    const Task<int> reward = Reward(9'000'007, 0);
    Run("expect RewardCount +9000007\n absent ExtraGems\n absent BonusMessage\n tap GemReward/Continue\n wait 1");
    EXPECT_EQ(reward.Result(), 9'000'007);
}

}  // namespace
