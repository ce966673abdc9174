#include "analytics/events/persona.h"
#include "player/player_test.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using Persona = NV_Analytics_Persona;
using Statistics = PlayerTest;

void PassDays(double days) {
    Clock::Advance(TimeSpan::FromDays(days));
}

TEST_F(Statistics, FoldUpdatesIntoTheValueAndTheDay) {
    using enum StatisticAggregate;
    for (const auto [aggregate, expected] : {std::pair{Sum, 1150}, {Min, 200}, {Max, 400}, {Last, 250}}) {
        UserStatistic statistic({.statType = "Own", .aggregate = aggregate, .keepHistory = true});
        for (const int update : {300, 200, 400, 250}) statistic.UpdateStatistic(update);
        EXPECT_EQ(statistic.value, expected);
        EXPECT_THAT(statistic.history, ElementsAre(StatisticHistoryItem{expected, TodayNumber()}));
    }
}

TEST_F(Statistics, AForcedUpdatePassesHistoryAndPeriodsByExceptForHackCount) {
    UserStatistic& wins = Stats().GetUserStatistic(Statistic::GamesWon);
    wins.UpdateStatistic(3);

    EXPECT_EQ(wins.UpdateStatistic(12, true), 15);
    EXPECT_EQ(wins.lastSyncedValue, 15);
    EXPECT_EQ(wins.lastChangeTimeStamp, DateTime(2000, 1, 1));
    EXPECT_EQ(wins.GetStatisticValueSinceXDays(0), 3);
    EXPECT_EQ(wins.resettableChildren.at(0).GetValueOnPeriod(), 3);

    UserStatistic& hacks = Stats().GetUserStatistic(Statistic::HackCount);
    hacks.UpdateStatistic(2, true);
    EXPECT_EQ(hacks.GetStatisticValueSinceXDays(0), 2);
    EXPECT_FALSE(hacks.IsSynced());
}

TEST_F(Statistics, APeriodCopyStartsAfreshWithItsPeriod) {
    using enum StatisticResetPeriods;
    struct Case {
        StatisticResetPeriods period;
        DateTime later;
        int expected;
    };
    const DateTime monday(2026, 3, 2, 12, 0, 0, DateKind::Utc);
    for (const auto& [period, later, expected] : std::initializer_list<Case>{{Hourly, monday.AddMinutes(59), 5},
                                                                             {Hourly, monday.AddDays(1), 3},
                                                                             {Daily, monday.AddHours(11), 5},
                                                                             {Daily, monday.AddHours(12), 3},
                                                                             {Weekly, monday.AddDays(6), 5},
                                                                             {Weekly, monday.AddDays(7), 3},
                                                                             {Weekly, monday.AddDays(364), 3},
                                                                             {Monthly, monday.AddDays(29), 5},
                                                                             {Monthly, monday.AddMonths(12), 3}}) {
        Clock::Simulate(monday);
        UserStatistic statistic({.statType = "Own"});
        statistic.CreateResettableChildren(std::array{period});
        statistic.UpdateStatistic(2);
        Clock::Simulate(later);
        statistic.UpdateStatistic(3);
        EXPECT_EQ(statistic.resettableChildren.at(0).GetValueOnPeriod(), expected) << later.ToIso();
    }
}

TEST_F(Statistics, PeriodCopiesFollowTheSelectionAndOutlastARestart) {
    PlayGame(true);
    Reopen();
    PlayGame(true);

    UserStatistic& wins = Stats().GetUserStatistic(Statistic::GamesWon);
    const std::array periods{StatisticResetPeriods::Monthly, StatisticResetPeriods::Weekly};
    EXPECT_TRUE(wins.CreateResettableChildren(periods));
    EXPECT_FALSE(wins.CreateResettableChildren(periods));
    ASSERT_EQ(wins.resettableChildren.size(), 2U);
    EXPECT_EQ(wins.resettableChildren[0].leaderboardName(), "GamesWon_Weekly");
    EXPECT_EQ(wins.resettableChildren[0].GetValueOnPeriod(), 2);

    wins.Sync();
    EXPECT_TRUE(wins.IsSynced());
    PassDays(7);
    EXPECT_FALSE(wins.IsSynced());
}

TEST_F(Statistics, AnItemHistoryKeepsThirtyDaysAndKnowsItsLeaders) {
    using Entry = HistoryItemEntry<int>;
    ItemWithHistory<int> modes(30, {0, 1, 2});
    EXPECT_THAT(modes.GetMaxValues(), testing::IsEmpty());

    modes.UpdateValue(2, 5);
    PassDays(30);
    modes.UpdateValue(1, 5);
    modes.UpdateValue(0, 3);
    EXPECT_THAT(modes.GetMaxValuesSinceXDays(30), ElementsAre(Entry{1, 5}, Entry{2, 5}));
    EXPECT_THAT(modes.GetMaxValuesSinceXDays(29), ElementsAre(Entry{1, 5}));

    PassDays(1);
    modes.UpdateValue(0, 1);
    EXPECT_EQ(modes.GetValueSinceXDays(2, 99), 0);
    EXPECT_EQ(modes.GetValue(2), 5);

    EXPECT_EQ(modes.GetValue(7), 0);
    modes.UpdateValue(7, 9);
    EXPECT_EQ(modes.GetAllItemValues(), 23);
    EXPECT_EQ(modes.GetValueSinceXDays(7, 0), 0);
    EXPECT_THAT(modes.GetMaxValues(), ElementsAre(Entry{1, 5}, Entry{2, 5}));
}

TEST_F(Statistics, OfANewPlayer) {
    EXPECT_EQ(Stats().stats.size(), ValuesOf<Statistic>().size());
    for (const auto type : ValuesOf<Statistic>()) EXPECT_NE(Stats().GetUserStatistic(NameOf(type)), nullptr);
    EXPECT_EQ(Stats().GetSGT(), "LC1, ENG1");
    EXPECT_THAT(Stats().personas, ElementsAre(Persona::Default));
    EXPECT_EQ(ValueOf(Statistic::Session), 1);
    EXPECT_EQ(ValueOf(Statistic::LastAILevelCompleted), -1);
    EXPECT_EQ(Stats().GetStatValue("NoSuchStatistic", 7), 7);
    EXPECT_TRUE(Stats().IsFirstOpenDaily);

    Reopen();
    EXPECT_TRUE(Stats().IsFirstOpenEver());
    EXPECT_FALSE(Stats().IsFirstOpenDaily);
    Reopen(1);
    EXPECT_FALSE(Stats().IsFirstOpenEver());
    EXPECT_TRUE(Stats().IsFirstOpenDaily);
}

TEST_F(Statistics, TheLastOpenedTimeIsThePreviousRunsLastSave) {
    PassDays(0.25);
    const DateTime lastSave = DateTime::UtcNow();
    Stats().Save();
    Reopen(2);
    EXPECT_EQ(Stats().GetLastOpenedTime(), lastSave);
}

TEST_F(Statistics, OnlyGamesAgainstTheComputerCountAsWins) {
    PlayGame(false);
    EXPECT_EQ(ValueOf(Statistic::WinningRatio), 0);
    PlayGame(true);
    PlayGame(true);
    for (int game = 0; game < 3; ++game) PlayGame(true, GameStartedType::Online, 1);

    EXPECT_EQ(ValueOf(Statistic::GamesPlayed), 6);
    EXPECT_EQ(ValueOf(Statistic::GamesWon), 2);
    EXPECT_EQ(ValueOf(Statistic::WinningRatio), 67);
    EXPECT_EQ(ValueOf(Statistic::Score), 104);
    EXPECT_EQ(Stats().GetPreferredMode(0), "0_1");
    PassDays(8);
    EXPECT_EQ(Stats().GetPreferredMode(7), "");

    Stats().RoundCompleted(GameStartedType::Online, true, "", 1, 0);
    for (int round = 1; round <= 8; ++round) Stats().RoundCompleted(GameStartedType::VsRobot, round == 1, "", round, 0);
    EXPECT_EQ(ValueOf(Statistic::RoundsWinningRatio), 12);  // 12.5 goes to the even side
    EXPECT_EQ(ValueOf(Statistic::LastAILevelCompleted), 2);
}

TEST_F(Statistics, AGameLeftOpenIsUnfinishedAndAnAbortedOneIsNot) {
    Stats().NewGameStarted(GameStartedType::VsRobot, "");
    Reopen();
    Stats().NewGameStarted(GameStartedType::VsRobot, "");
    Stats().GameAborted(GameStartedType::VsRobot, "", {}, {});
    Stats().NewGameStarted(GameStartedType::VsRobot, "");

    EXPECT_EQ(ValueOf(Statistic::GamesUnfinished), 1);
    EXPECT_EQ(ValueOf(Statistic::GamesAborted), 1);
    EXPECT_EQ(Stats().playerLifecycle(), HYQ_Lifecycle::New_User);
}

TEST_F(Statistics, ScreenViewsIgnoreCaseAndRepeatsAndEndWithTheRun) {
    for (const auto* screen : {"Settings", "SETTINGS", "Home", "settings"}) Stats().RegisterScreenDisplay(screen);
    EXPECT_EQ(Stats().GetScreenViewCount("Settings"), 2);
    EXPECT_EQ(Stats().screenData.PreviousScreen, "home");
    Reopen();
    EXPECT_EQ(Stats().GetScreenViewCount("Settings"), 0);
}

TEST_F(Statistics, PersonasRiseWithEngagementAndPurchases) {
    Stats().GetUserStatistic(Statistic::GemsPurchased).UpdateStatistic(101);
    for (int game = 0; game < 9; ++game) PlayGame(true);
    EXPECT_THAT(Stats().personas,
                ElementsAre(Persona::Default, Persona::New_Onboarded, Persona::User_New_Engaged,
                            Persona::User_New_Purchaser, Persona::Power_User_New, Persona::Super_User_New,
                            Persona::User_D1_Engaged_High, Persona::User_D3_Engaged_High));
    Reopen(4);
    EXPECT_EQ(Stats().maxPersona(), Persona::Super_User_New);
}

TEST_F(Statistics, APlayerWhoComesBackStaysResurrectedForTenDays) {
    for (const auto [days, expected] : {std::pair{0, HYQ_Lifecycle::User_New},
                                        {30, HYQ_Lifecycle::User_M1},
                                        {31, HYQ_Lifecycle::User_Resurrected},
                                        {10, HYQ_Lifecycle::User_Resurrected},
                                        {1, HYQ_Lifecycle::User_Retained}}) {
        Reopen(days);
        PlayGame(false);
        EXPECT_EQ(Stats().playerLifecycle(), expected) << days;
    }
}

TEST_F(Statistics, FortyDaysTakeSegmentsAndHistoriesThroughTheirTransitions) {
    const std::map<int, int> gamesOnDay{{0, 4}, {1, 1}, {2, 4}, {8, 1}, {12, 1}, {31, 1}, {40, 1}};
    std::vector<std::string> transitions;
    for (int day = 0; day <= 40; ++day) {
        if (day > 0) Reopen(1);
        UserStatistics::OnPlayerSegmentChanged->Add(*this, [&](HYQ_Lifecycle lifecycle, HYQ_Engagement engagement) {
            transitions.push_back(Format("{0} {1} {2}", Stats().DaysSinceInstall(), lifecycle, engagement));
        });
        for (int game = gamesOnDay.contains(day) ? gamesOnDay.at(day) : 0; game > 0; --game) PlayGame(true);
    }

    EXPECT_THAT(transitions,
                ElementsAre("0 New_User Not_Engaged", "0 New_User Disengaged", "0 User_New Disengaged",
                            "1 User_New Engaged", "2 User_New Engaged_High", "8 User_New Engaged", "8 User_M1 Engaged",
                            "12 User_M1 Engaged_Low", "31 User_Retained Engaged_Low", "40 User_Retained Disengaged"));

    const UserStatistic& sessions = Stats().GetUserStatistic(Statistic::Session);
    EXPECT_EQ(sessions.value, 41);
    EXPECT_EQ(sessions.history.size(), 31U);
    EXPECT_EQ(sessions.GetStatisticValueSinceXDays(7), 8);
    EXPECT_EQ(Stats().GetDistinctDaysFromDate(0), 30);
    EXPECT_EQ(Stats().gameModesCompletedHistory.GetValue(0), 13);
    EXPECT_EQ(Stats().gameModesCompletedHistory.GetValueSinceXDays(0, 99), 3);
}

}  // namespace
}  // namespace Norvik
