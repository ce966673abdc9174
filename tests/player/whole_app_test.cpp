#include "player/player_test.h"

namespace Norvik {
namespace {

using PlayerInTheApp = PlayerAppTest;

TEST_F(PlayerInTheApp, GemsEarnedAndSpentOfflineReachTheServerOnce) {
    Run("online off\nuntil Home");
    Wallet().AddToCurrency("GE", 30, true);
    Wallet().RemoveFromCurrency("GE", 12, true);

    Run("restart\nuntil Home\nonline on\nwait 4");
    EXPECT_EQ(Gems().amount(), 68);
    Wallet().RemoveFromCurrency("GE", 3, true);
    Wait(1);
    EXPECT_EQ(ServerGems(), 65);

    Run("restart\nuntil Home\nwait 2");
    EXPECT_EQ(Gems().amount(), 65);
    EXPECT_EQ(ServerGems(), 65);
    EXPECT_TRUE(Wallet().IsSynced());
}

TEST_F(PlayerInTheApp, LostStatisticsComeBackOnce) {
    Run("until Home\nwait 2");
    for (const bool won : {true, true, false}) {
        PlayGame(won);
        Wait(0.5);
    }
    Run("restart\nuntil Home\nwait 2");
    driver.Quit();
    for (const auto* name : {"Prefs", "Stats"}) Files::Delete(FileOf(name));

    for (int start = 0; start < 2; ++start) {
        Run("restart\nuntil Home\nwait 2");
        EXPECT_EQ(ValueOf(Statistic::GamesPlayed), 3);
        EXPECT_EQ(ValueOf(Statistic::GamesWon), 2);
        EXPECT_EQ(ValueOf(Statistic::WinningRatio), 67);
        EXPECT_EQ(ValueOf(Statistic::HackCount), 1);
    }
}

}  // namespace
}  // namespace Norvik
