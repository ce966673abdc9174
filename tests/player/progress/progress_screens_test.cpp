#include "player/playfab/playfab_utils.h"
#include "player/progress/achievement_tab.h"
#include "player/progress/bottom_sheet_statistics.h"
#include "player/progress/leaderboard_tab.h"
#include "player/progress/statistics_tab.h"
#include "player/user_data.h"
#include "support/tabbed_sheet_test.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {
namespace {

class ProgressScreensTest : public TabbedSheetTest {
protected:
    void OpenProgressTabs() {
        OpenTabs("NV_MainMenu_Statistics", LeaderboardTabView, AchievementTabView, StatisticsTabView);
    }

    void PlayGames(int won, int lost) {
        for (int game = 0; game < won + lost; ++game) {
            UserData::userStats().NewGameStarted(GameStartedType::VsRobot, "GT_VsRobot");
            UserData::userStats().GameCompleted(GameStartedType::VsRobot, 0, "GT_VsRobot", 3, 104, 300, game < won);
            Wait(1);
        }
    }
};

TEST_P(ProgressScreensTest, TheSheetShowsTheRecord) {
    PlayGames(3, 1);
    Run("tap Statistics\nwait 1\nexpect GamesPlayed/Value 4\nexpect GamesWon/Value 3\nexpect WinningRatio/Value 75%");
    Run("absent HackCount");
    Shot("statistics-sheet");
}

TEST_P(ProgressScreensTest, TheSheetStripesBothListsAsOneAndGreysTheSecond) {
    const std::vector<std::string> shown{"GamesWon", "Score", "WinningRatio"};
    const std::vector<std::string> debug{"Duration", "GemsRefund"};
    const auto sheet = Spawn(DialogCanvasController::instance().bottomSheetsParent, StatisticsSheetView);
    sheet->Prompt("NV_MainMenu_Statistics", shown, debug);

    const auto rows = sheet->GetObject().GetAllInChildren<StatisticRow>();
    const std::vector<std::string> unsetValues{"0", "0", "", "", "0"};
    ASSERT_EQ(rows.size(), unsetValues.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->txtValue->GetText(), unsetValues[i]);
        EXPECT_EQ(rows[i]->backImage->GetColor().a > 0, i % 2 == 1);
        EXPECT_EQ(rows[i]->localizedName->referenceComponent()->GetColor(), i < 3 ? Palette::Ink : Palette::InkMuted);
    }
}

TEST_P(ProgressScreensTest, EveryStatisticHasAText) {
    for (const auto type : ValuesOf<UserGameStatisticType>()) {
        const std::string key = "NV_UserStatistic_" + NameOf(type);
        EXPECT_NE(NV_LocalizationController::GetString(key), key);
    }
}

TEST_P(ProgressScreensTest, TheLeaderboardMarksThePlayerAndTheVacantPlaces) {
    PlayGames(1, 0);
    UserData::preferences().displayNameV2 = "<b>Me";
    OpenProgressTabs();
    Shot("leaderboard-tab");

    Run("expect Place1/Rank 1\nexpect Place1/Name Marlowe\nexpect Place1/Value 214");
    EXPECT_EQ(Find<Text>("Place1/Name").GetColor(), Palette::Ink);
    EXPECT_EQ(Find<Text>("Place9/Name").PlainText(), "<b>Me");
    EXPECT_EQ(Find<Text>("Place9/Name").GetColor(), Palette::Red);
    EXPECT_EQ(Find<Text>("Place10/Rank").GetText(), "10");
    EXPECT_EQ(Find<Text>("Place10/Rank").GetColor(), Color::White());
    EXPECT_EQ(Find<Text>("Place10/Name").GetText(), "");

    Find<LeaderboardRow>("Place1").Show({.PlayFabId = "00FF00FF00FF00FF"});
    Run("expect Place1/Name 00FF00FF00FF00FF");
    Run("scroll Place3 400\nwait 1");
    Shot("leaderboard-tab-end");
}

TEST_P(ProgressScreensTest, AFailedLoadSaysWhyAndLeavesTheRowsEmpty) {
    OpenProgressTabs();
    Run("tap Tab2\nservice playfab error\ntap Tab0\nuntil btnOK");
    driver.Expect("Message", NV_LocalizationController::GetString("NV_Generic_Error_Message"));
    EXPECT_EQ(Find<Text>("Place1/Name").GetText(), "");

    Run("online off\nrestart\nuntil Home\nwait 5");
    OpenProgressTabs();
    Until("btnOK");
    driver.Expect("Message", NV_LocalizationController::GetString("NV_Generic_Error_Message_No_Network"));
}

TEST_P(ProgressScreensTest, ALoadThatWasLeftEndsSilentlyAndSparesTheNext) {
    OpenProgressTabs();
    for (const char* fault : {"slow", "error"}) {
        Run(Format("service playfab {0}", fault));
        tabs->ActivateTab(0);
        tabs->ActivateTab(2);
        Run("wait 8\nabsent btnOK");
        EXPECT_EQ(Find<Text>("Place1/Name").GetText(), "");
    }

    Run("service playfab up");
    for (const int tab : {0, 2, 0}) tabs->ActivateTab(tab);
    Run("wait 1\nabsent btnOK\nexpect Place1/Name Marlowe");
}

TEST_P(ProgressScreensTest, AchievementsShowTheirProgressOrThatTheyAreCompleted) {
    PlayfabUtils::GetTitleData({"Achievements"}, false);
    PlayGames(2, 1);
    auto& achievements = UserData::achievements().items;
    ASSERT_GE(achievements.size(), 3);
    achievements.push_back({.nameKey = "RoundsPlayed",
                            .matchingStatistic = UserGameStatisticType::GamesWon,
                            .threshold = 3,
                            .iconAB = achievements.front().iconAB});
    OpenProgressTabs();
    Run("tap Tab1\nwait 1");
    Shot("achievements-tab");

    Run("expect FirstWin/Progress Completed\nabsent FirstWin/Award\nabsent FirstWin/Percent");
    const auto rows = tabs->GetObject().GetAllInChildren<AchievementRow>();
    ASSERT_EQ(rows.size(), achievements.size());
    EXPECT_EQ(rows[1]->txtGemsAwarded->GetText(), Format("Award: {0} Gems", achievements[1].awardAmount));
    EXPECT_EQ(rows.back()->txtProgress->GetText(), "2 / 3");
    EXPECT_EQ(rows.back()->txtProgressPerc->GetText(), "67%");
    EXPECT_NEAR(rows.back()->imgProgress->FillAmount(), 2.0 / 3, 1e-3);
    EXPECT_EQ(rows.back()->txtGemsAwarded->GetText(), "");

    CloseTabs();
    EXPECT_FALSE(rows.front());
}

TEST_P(ProgressScreensTest, TheStatisticsTabFollowsTheRecordAndAddsTheBestsThatExist) {
    OpenProgressTabs();
    Run("tap Tab2\nuntil GemsSpent\nabsent Score\nabsent Duration");
    CloseTabs();

    PlayGames(1, 1);
    ShowTabs();
    Run("tap Tab2\nexpect WinningRatio/Value 50%");
    EXPECT_EQ(tabs->GetObject().GetAllInChildren<StatisticRow>().size(), 6);

    tabs->GetObject().DestroyNow();
    UserData::userLocalization().SetSelectedLanguageIsoCode("de");
    OpenProgressTabs();
    Run("tap Tab2\nwait 1\nexpect Score/Value 104");
    EXPECT_EQ(Find<Text>("Duration/Value").GetText(), "300");
    Shot("statistics-tab-de");
}

INSTANTIATE_TEST_SUITE_P(, ProgressScreensTest, BothDevices, DeviceName);

}  // namespace
}  // namespace Norvik
