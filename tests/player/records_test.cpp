#include "foundation/tutorial/tutorial_feature.h"
#include "foundation/utilities/versioning_controller.h"
#include "platform/io/preferences.h"
#include "player/player_test.h"
#include "player/version_migrator.h"
#include "session/norvik_adapter.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using Records = PlayerTest;

TEST_F(Records, FirstStartMakesAPlayerWithFiftyUnsyncedGems) {
    for (const auto* name : {"UniqueID", "Prefs", "Wallet", "Stats"}) EXPECT_TRUE(Files::Exists(FileOf(name))) << name;
    for (const auto* name : {"Tutorial", "Achievements"}) EXPECT_FALSE(Files::Exists(FileOf(name))) << name;

    EXPECT_THAT(UserData::uniqueId().HYQID, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_EQ(Gems().shortCode, "GE");
    EXPECT_EQ(Gems().amount(), 50);
    EXPECT_EQ(Gems().amountUnsynced, 50);
    EXPECT_EQ(UserData::preferences().displayNameV2, "You");
    EXPECT_TRUE(UserData::preferences().IsConditionalOverrideApplied());
    EXPECT_FALSE(UserData::OldUser());
}

TEST_F(Records, SurviveARestart) {
    const std::string id = UserData::uniqueId().HYQID;
    Wallet().RemoveFromCurrency("GE", 7, false);
    UserData::preferences().ChangeNotificationPreference("Evening");
    UserData::preferences().ToggleNotificationsOptIn(false);
    UserData::preferences().CheckNetworkStatus();
    UserData::preferences().SaveFeedbackBadReview(std::vector<std::string>{"Ads", "Rules"});
    UserData::preferences().RemoveAdsPurchased();
    UserData::userLocalization().SaveValue("de");
    UserData::userTutorial().RegisterCheatTutored("PWR_Undo");
    for (int time = 0; time < 2; ++time) UserData::userTutorial().RegisterFeatureTutored(TutorialFeature::GAMEPLAY);

    Reopen();

    const UserPreferences& preferences = UserData::preferences();
    EXPECT_EQ(UserData::uniqueId().HYQID, id);
    EXPECT_EQ(Gems().amount(), 43);
    EXPECT_EQ(Gems().amountUnsynced, 43);
    EXPECT_EQ(preferences.notificationSettings.notificationPreference, NotificationPreference::Evening);
    EXPECT_EQ(preferences.notificationSettings.pushNotificationsConsent, false);
    EXPECT_EQ(preferences.networkReachabilityHistory.GetValueSinceXDays(NetworkReachability::LocalNetwork, 0), 1);
    EXPECT_EQ(preferences.rateOurAppSettings.userFeedbackOnBadReview, "Ads, Rules");
    EXPECT_TRUE(preferences.removeAds);
    EXPECT_EQ(UserData::userLocalization().LoadValue(), "de");
    EXPECT_TRUE(UserData::userTutorial().IsPlayerTutoredOnCheat("PWR_Undo"));
    EXPECT_THAT(UserData::userTutorial().featureTutorial, ElementsAre("GAMEPLAY"));
}

TEST_F(Records, AnUnreadableOneIsReplacedAndTheOthersStay) {
    const std::string id = UserData::uniqueId().HYQID;
    PlayGame(true);
    driver.Quit();
    const std::string stats = Files::Read(FileOf("Stats"));
    Files::Write(FileOf("Wallet"), stats);
    Files::Write(FileOf("Stats"), stats.substr(0, stats.size() / 2));

    Open();

    EXPECT_EQ(UserData::uniqueId().HYQID, id);
    EXPECT_EQ(Gems().amount(), 50);
    EXPECT_EQ(ValueOf(Statistic::GamesWon), std::nullopt);
}

/// The statistics catch up with the gems that the wallet recorded, but a record that is new or lost must neither count
/// again what came before it nor miss what comes after.
TEST_F(Records, TheGemStatisticsFollowTheWalletAcrossALostFile) {
    const auto buy = [] { NorvikAdapter::instance().AddGems(10, NV_GemReceiveReason::Purchased); };
    buy();
    for (const char* lost : {"Stats", "Wallet"}) {
        Reopen(0, {lost});
        EXPECT_EQ(ValueOf(Statistic::GemsPurchased).value_or(0), lost == std::string_view("Stats") ? 0 : 10) << lost;
        buy();
        Reopen();
        EXPECT_EQ(ValueOf(Statistic::GemsPurchased).value_or(0), lost == std::string_view("Stats") ? 10 : 20) << lost;
    }

    // Files of earlier versions have no totals, and nothing is counted from them.
    driver.Quit();
    for (const char* name : {"Wallet", "Stats"}) {
        Json file = ParseCbor(Files::Read(FileOf(name)));
        ASSERT_EQ(file["record"].erase(name == std::string_view("Wallet") ? "gemTotals" : "walletTotalsCounted"), 1);
        Files::Write(FileOf(name), ToCbor(file));
    }
    Open();
    EXPECT_EQ(ValueOf(Statistic::GemsPurchased), 20);
    buy();
    Reopen();
    EXPECT_EQ(ValueOf(Statistic::GemsPurchased), 30);
}

TEST_F(Records, LiveOnInMemoryWhenTheyCannotBeWritten) {
    driver.Quit();
    for (const auto* name : {"UniqueID", "Prefs", "Wallet", "Stats"}) {
        Files::Delete(FileOf(name));
        Files::CreateFolder(FileOf(name));
    }

    Open();
    PlayGame(true);
    Wallet().AddToCurrency("GE", 5, false);

    EXPECT_EQ(ValueOf(Statistic::GamesWon), 1);
    EXPECT_EQ(Gems().amount(), 55);
    EXPECT_GT(TimesLogged("Cannot write"), 0);
}

TEST_F(Records, TheWalletReportsEachChangeAndIgnoresAmountsBelowOne) {
    std::vector<int> changes;
    NorvikAdapter::OnVCAmountChangedEvent->Add(*this, [&](const auto&, int change) { changes.push_back(change); });

    for (const int amount : {0, -5, 20}) Wallet().AddToCurrency("GE", amount, false);
    for (const int amount : {0, -5, 80}) Wallet().RemoveFromCurrency("GE", amount, false);

    EXPECT_THAT(changes, ElementsAre(20, -80));
    EXPECT_EQ(Gems().amount(), -10);
    EXPECT_EQ(Gems().amountUnsynced, -10);
    EXPECT_THROW(Wallet().AddToCurrency("XX", 1, false), std::invalid_argument);
    Wallet().mainCurrencyIndex = 3;
    EXPECT_EQ(Gems().shortCode, "GE");
}

TEST_F(Records, TheServerCanRaiseTheBalanceButNotLowerIt) {
    for (const auto [server, expected] : {std::pair{100, 120}, {130, 150}, {90, 120}}) {
        Gems().SetAmount(120);
        Gems().amountUnsynced = 20;
        UserData::CheckWalletAgainstPlayfabCurrentValue(Gems(), server);
        EXPECT_EQ(Gems().amount(), expected) << server;
    }
    EXPECT_EQ(TimesLogged("Discrepency"), 1);
    EXPECT_EQ(TimesLogged("Amount local:120, Amount local unsynced: 20, Amout on playfab: 90"), 1);
}

TEST_F(Records, ANotificationPreferenceIsANameOrANumber) {
    int announced = 0;
    UserPreferences::OnNotificationsSettingsChanged->Add(*this, [&] { ++announced; });
    const auto& preference = UserData::preferences().notificationSettings.notificationPreference;

    for (const auto* refused : {"evening", "9", ""}) UserData::preferences().ChangeNotificationPreference(refused);
    EXPECT_EQ(preference, NotificationPreference::Afternoon);
    UserData::preferences().ChangeNotificationPreference("1");
    EXPECT_EQ(preference, NotificationPreference::Morning);
    EXPECT_EQ(announced, 1);
}

TEST_F(Records, VersionsOfEarlyReleasesAreConverted) {
    driver.Quit();
    const Json record{
        {"AppVersion", 12}, {"SDKVersion", 123}, {"SDKInstallVersion", 150}, {"AppInstallVersion", "0.9.1"}};
    Files::Write(FileOf("Prefs"), ToCbor({{"type", "UserPreferences"}, {"version", 1}, {"record", record}}));

    Open();

    const UserPreferences& preferences = UserData::preferences();
    EXPECT_EQ(preferences.LastSDKVersionSemantic, SemanticVersion("1.2.3"));
    EXPECT_EQ(preferences.SDKVersionSemantic, NV_VersioningController::SDKVersion());
    EXPECT_EQ(preferences.AppInstallVersionSemantic, SemanticVersion("0.9.1"));
    EXPECT_FALSE(preferences.IsConditionalOverrideApplied());
    EXPECT_TRUE(UserData::OldUser());
}

TEST_F(Records, TheRatePromptCountsDistinctDaysAndStartsAgainAfterAnUpdate) {
    const std::vector intervals{2};
    const auto due = [&] {
        return UserData::preferences().ShouldAskToRate(intervals) &&
               UserData::preferences().ShouldTriggerRateOurAppPopup(intervals);
    };
    Reopen(5);
    EXPECT_FALSE(due());
    Reopen(1);
    EXPECT_TRUE(due());

    UserData::preferences().AppVersionSemantic = SemanticVersion("0.0.1");
    UserData::preferences().Save();
    for (const bool expected : {false, false, true}) {
        Reopen(1);
        EXPECT_EQ(due(), expected);
    }
    UserData::preferences().rateOurAppSettings.ReviewSubmited(5);
    EXPECT_FALSE(due());
}

TEST_F(Records, TheOldPendingGameKeyBecomesItsModesFlag) {
    for (const int mode : {0, 2}) {
        Preferences::SetInt("GamePendingIndex", mode);
        NV_VersionMigrator::MigrateGamePendingPreferences();
        EXPECT_FALSE(Preferences::HasKey("GamePendingIndex"));
    }
    EXPECT_FALSE(Preferences::HasKey("GameModePending_0"));
    EXPECT_EQ(Preferences::GetInt("GameModePending_2"), 1);
}

TEST_F(Records, AchievementsMeasureTheirStatistic) {
    struct Case {
        int threshold, step, value;
        int times, next, last;
        bool completed;
        float progress;
    };
    for (const Case& c : std::initializer_list<Case>{{10, 0, 9, 0, 10, 10, false, 90},
                                                     {10, 0, 25, 1, 10, 10, true, 250},
                                                     {50, 10, 24, 2, 30, 20, false, 80},
                                                     {50, 10, 80, 8, 50, 50, true, 160},
                                                     {0, 0, 3, 0, 0, 0, true, 0}}) {
        SCOPED_TRACE(c.value);
        Stats().GetUserStatistic(Statistic::GamesWon).value = c.value;
        const NV_Achievement achievement{.matchingStatistic = Statistic::GamesWon,
                                         .threshold = c.threshold,
                                         .awardAmount = 5,
                                         .recurringThreshold = c.step};
        EXPECT_EQ(achievement.timesCompleted(), c.times);
        EXPECT_EQ(achievement.effectiveThreshold(), c.next);
        EXPECT_EQ(achievement.effectiveCompletedThreshold(), c.last);
        EXPECT_EQ(achievement.Completed(), c.completed);
        EXPECT_FLOAT_EQ(achievement.GetProgressPerc(), c.progress);
        EXPECT_EQ(achievement.amountToAward(), 5 * (c.times + 1));
    }
}

TEST_F(Records, TitleDataUpdatesAchievementsInPlaceOrNotAtAll) {
    const auto deliver = [](const char* text) {
        UserData::achievements().UpdateFromTitleData({.Data = {{"Achievements", text}}});
    };
    deliver(R"({"B": {"matchingStatistic": "GamesWon", "threshold": 5}, "A": {"matchingStatistic": 14}})");
    deliver(R"({"B": {"matchingStatistic": "GamesWon", "threshold": 9}})");
    EXPECT_THROW(deliver(R"({"B": {"threshold": 1}, "C": {"threshold": "many"}})"), JsonError);
    EXPECT_EQ(UserData::achievements().items.at(0).threshold, 9);

    Reopen();

    const auto& items = UserData::achievements().items;
    ASSERT_EQ(items.size(), 2U);
    EXPECT_EQ(items[0].threshold, 9);
    EXPECT_EQ(items[1].matchingStatistic, Statistic::RoundsWon);
    EXPECT_THAT(Stats().GetUserStatistic(Statistic::GamesWon).connectedAchievements,
                ElementsAre(AchievementListItem{"B", 0}));
}

}  // namespace
}  // namespace Norvik
