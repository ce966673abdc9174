#include "session/power_ups/cheat_controller.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

/// Every placement after the first shows its interstitial, and hints are paid with a video.
class SessionAdsTest : public SessionTest {
protected:
    void SetUp() override {
        Config("RCNV_ADS_PROBA", R"({"Install": {"I1": 0, "I2": 100, "I3": 100, "I4": 100, "I5": 100}})");
        Config("RCNV_ADS_ENABLED_AFTER_DAYS", "[]");
        Config("RCNV_GAME_REWARD_CONFIG", R"({"BaseModeRewardConfigs": [{"GameType": "VsRobot", "WinGemAmount": 12}],
                                              "RewardAnimationEnabled": false})");
        Config("RCNV_CHEATS_REWARDEDVIDEO", R"(["PWR_Hint"])");
        Run("until PlayComputer\nwait 2");
        Facade().launchedGame = {false, GameStartedType::VsRobot, Computer, ""};
    }

    std::function<void(bool)> Note() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    std::vector<bool> answers;
};

TEST_F(SessionAdsTest, EveryRoundButAGamesFirstWaitsForItsInterstitial) {
    Facade().OnNewGameStarted("GT_VsRobot");
    EXPECT_TRUE(Facade().StartNewRound().Succeeded());

    const Task<> second = Facade().StartNewRound();
    Until("TestInterstitial");
    EXPECT_TRUE(second.IsRunning());
    Run("tap CloseAd\nwait 2");
    EXPECT_TRUE(second.Succeeded());

    Facade().OnNewGameStarted("GT_VsRobot");
    EXPECT_TRUE(Facade().StartNewRound().Succeeded());
}

TEST_F(SessionAdsTest, AWinIsPaidLastOfAllAndNotAgainWhenItsGameIsRestored) {
    const int gems = Gems();
    std::optional<int> gemsAtCompletion;
    NorvikAdapter::OnEndAnimationComplete->Add(*this, [&] { gemsAtCompletion = Gems(); });
    MarkPending(Computer);

    Facade().RequestEndAnimation(true, true);
    Until("TestInterstitial");
    EXPECT_FALSE(gemsAtCompletion);
    Run("tap CloseAd\nwait 1");
    EXPECT_EQ(gemsAtCompletion, gems);
    EXPECT_EQ(Gems(), gems + 12);

    Facade().OnFinishedGameRestored(true);
    EXPECT_EQ(Gems(), gems + 12);
}

TEST_F(SessionAdsTest, AVideoPaysForAPowerUpOnlyWhenWatchedToItsEnd) {
    const int gems = Gems();
    NV_CheatController& powerUps = NV_CheatController::instance();
    powerUps.CRequestToUseCheat("PWR_Hint", Note());
    Run("until TestVideo\nwait 8");
    powerUps.RequestToUseCheatAsync("PWR_Hint", Note());
    Run("tap CloseAd\nwait 2\nservice ads error");
    powerUps.CRequestToUseCheat("PWR_Hint", Note());
    Wait(8);

    EXPECT_EQ(answers, (std::vector{true, false, false}));
    EXPECT_EQ(Count(Statistic::Power_Used), 1);
    EXPECT_EQ(Gems(), gems);
}

TEST_F(SessionAdsTest, OnlyAFailedVideoPackOpensTheErrorPrompt) {
    const int gems = Gems();
    Facade().RequestToWatchRewardedVideo(Note(), "video_pack", 10);
    Run("until TestVideo\nwait 8");
    Facade().RequestToWatchRewardedVideo(Note(), "video_pack", 10);
    Run("tap CloseAd\nwait 2\nabsent btnOK\nservice ads error");
    Facade().RequestToWatchRewardedVideo(Note(), "video_pack", 10);
    Until("btnOK");

    EXPECT_EQ(answers, (std::vector{true, false, false}));
    EXPECT_EQ(Gems(), gems + 10);
    EXPECT_EQ(Count(Statistic::GemsPurchased), 10);
}

}  // namespace
}  // namespace Norvik
