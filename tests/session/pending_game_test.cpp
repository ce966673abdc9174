#include "drive/prepared_game.h"
#include "platform/io/data_folder.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

/// A win earns 10 gems, and a video 10 more; the interstitial after the reward always shows.
class PendingGameTest : public SessionTest {
protected:
    void SetUp() override {
        Config("RCNV_ADS_PROBA", R"({"Install": {"I1": 0, "I2": 0, "I3": 0, "I4": 0, "I5": 100}})");
        Config("RCNV_ADS_ENABLED_AFTER_DAYS", "[]");
        Config("RCNV_GAME_REWARD_CONFIG", R"({"BaseModeRewardConfigs": [{"GameType": "VsRobot", "WinGemAmount": 10,
                                                                          "ExtraGemAmount": 10}]})");
        Run("until PlayComputer\nwait 2");
        folder = DataFolder::Root();
        gems = Gems();
    }

    /// Starts afresh, on another folder.
    void Renew() {
        driver.Quit();
        driver.options.app.dataDir.clear();
        SetUp();
    }

    /// The last round of a match that the user won has been saved.
    void WinAMatch() {
        PreparedGame{.state = RoundState::RoundOver, .totals = {104, 30}}.SaveIn(folder);
        Facade().launchedGame = {false, GameStartedType::VsRobot, Computer, ""};
        Facade().GameStateSaved();
    }

    void ShowTheEnd() {
        // As the melds screen does, once the end has been shown.
        NorvikAdapter::OnEndAnimationComplete->Add(*this,
                                                   [] { Facade().OnGameCompleted("GT_VsRobot", 2, 104, 0, true); });
        Facade().RequestEndAnimation(true, true);
    }

    std::map<std::string, std::string> Read(const std::vector<std::string>& names) const {
        std::map<std::string, std::string> files;
        for (const std::string& name : names) files[name] = Files::Read(folder / name);
        return files;
    }

    /// Starts again with these files as they were.
    void StartWith(const std::map<std::string, std::string>& files, const std::string& until = "PlayComputer") {
        driver.Quit();
        for (const auto& [name, text] : files) Files::Write(folder / name, text);
        Run("until " + until + "\nwait 3");
    }

    void ExpectPaidAndCounted(int reward) {
        EXPECT_EQ(Gems(), gems + reward);
        EXPECT_EQ(Count(Statistic::GemsWon), reward);
        EXPECT_EQ(Count(Statistic::GamesPlayed), 1);
        EXPECT_EQ(Count(Statistic::GamesWon), 1);
        EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Computer));
        Run("absent ContinueGame");
    }

    Path folder;
    int gems = 0;
};

/// Left at any moment of its end, a won match is paid all that it earned at the next start, before anything is offered,
/// and never again.
TEST_F(PendingGameTest, AWonMatchLeftBeforeItsRewardIsPaidItsWholeRewardAtTheNextStart) {
    const std::vector<std::string> files{"preferences.json", "Stats", "Wallet", "LastGameState"};
    struct Case {
        const char* leftDuring;
        const char* script;
        int reward;
    };
    const Case cases[] = {
        {"the end animation", "wait 0.5", 10},
        {"the video's reward", "until ExtraGems\nwait 2\ntap ExtraGems\nuntil TestVideo\nwait 5.5", 20},
        {"the interstitial after the video",
         "until ExtraGems\nwait 2\ntap ExtraGems\nuntil TestVideo\nwait 6\n"
         "wait 4\ntap Continue\nuntil TestInterstitial",
         20},
    };
    for (const auto& [leftDuring, script, reward] : cases) {
        SCOPED_TRACE(leftDuring);
        Renew();
        WinAMatch();
        ShowTheEnd();
        Run(script);
        ASSERT_EQ(Gems(), gems);
        StartWith(Read(files));
        ExpectPaidAndCounted(reward);
        Run("restart\nuntil PlayComputer\nwait 3");
        ExpectPaidAndCounted(reward);
    }
}

/// A full disk may refuse the wallet and the preferences what it lets the statistics keep: the match has been
/// counted and rewarded, and the wallet learns the balance back from the server, which has all that it had before.
TEST_F(PendingGameTest, AMatchWhoseRewardTheStatisticsCountedIsNotPaidTwice) {
    UserData::wallet().ForceSync();
    ASSERT_TRUE(WaitFor([] { return UserData::wallet().IsSynced(); }));
    WinAMatch();
    const auto unwritten = Read({"preferences.json", "Wallet"});
    ShowTheEnd();
    Run("until Continue\nwait 2\ntap Continue\nuntil TestInterstitial\ntap CloseAd\nwait 2");
    ASSERT_EQ(Gems(), gems + 10);
    StartWith(unwritten);
    ExpectPaidAndCounted(10);
}

/// The preferences hold which game is under way; the saved game survives their loss, and so it is continued.
TEST_F(PendingGameTest, AGameUnderWayOutlivesDamagedPreferences) {
    for (const char* damaged : {"", "{\"GameModePending_0\": 1, \"Game", "\x7f\x01garbage", "[1, 2]"}) {
        Renew();
        Run("tap PlayComputer\ntap NewGame\nuntil GamePlay\nwait 5\ntap Menu\ntap MenuHome\nuntil PlayComputer");
        ASSERT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer));
        StartWith({{"preferences.json", damaged}}, "GamePlay");
        EXPECT_TRUE(NorvikAdapter::GameModeHasPendingState(Computer)) << damaged;
        EXPECT_TRUE(Facade().launchedGame.isContinue) << damaged;
        EXPECT_EQ(Count(Statistic::GamesStarted), 1) << damaged;
    }

    // One that is over is not.
    Renew();
    PreparedGame{.state = RoundState::RoundOver, .totals = {104, 30}}.SaveIn(folder);
    StartWith({{"preferences.json", ""}});
    EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Computer));
}

}  // namespace
}  // namespace Norvik
