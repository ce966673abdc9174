#include "analytics/analytics_test.h"
#include "ui/windows/screen_definition.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using ReportsTest = AnalyticsTest;

TEST_F(ReportsTest, EachReportCarriesItsParametersInOrder) {
    ReachHome();
    NV_AnalyticsManager& manager = Manager();
    const auto expect = [](std::string_view event, std::string_view parameters) {
        EXPECT_EQ(ToText(Parameters(Firebase, event)), parameters) << event;
    };

    manager.OnGameFlow(NV_AnalyticsManager::NV_Analytics_GameFlow::GAME_ABORT, "VsRobot", 2, 50, 9);
    expect("game_abort", R"({"mode":"vsrobot","ai_level":2,"win_ratio":50,"game_id":9,"round_id":0,"score":0})");
    manager.OnScreenViewed("", "Rules", 2);
    expect("screen_view_rules", R"({"name":"rules","total":2})");
    manager.OnScreenViewed("Home", "RULES", 3, TimeSpan::FromSeconds(3.5));
    expect("screen_view_rules", R"({"origin":"home","name":"rules","total":3,"duration":"3.500"})");
    manager.OnNorvikInitialized(TimeSpan::FromSeconds(75.25));
    expect("norvik_initialized", R"({"duration":"75.250"})");
    manager.OnTutorialCompleted("Intro");
    expect("tutorial_completion", R"({"content":"intro","success":"true"})");
    manager.OnTutorialCompleted("Intro", "Step2");
    expect("tutorial_completion", R"({"content":"intro","success":"false","dropped_at":"step2"})");
    manager.OnAdViewed(NV_Analytics_Ad_Type::MREC, 4, "M1");
    expect("ad_view_mrec", R"({"ad_type":"mrec","ad_placement":"m1","total":4})");
    manager.OnRewardedVideoRequested("Gems", "Pack", 10);
    expect("rewarded_request", R"({"content_type":"gems","content":"pack","value":10})");
    manager.OnAppCrossPromoView("Hearts");
    expect("cross_promo_view", R"({"origin":"gin rummy","game":"hearts"})");
    manager.OnFeatureCrossPromoView("SHARE");
    expect("cross_promo_view", R"({"origin":"gin rummy","content":"share"})");
    manager.OnAppCrossPromoClicked("Hearts");
    expect("cross_promo_click", R"({"origin":"gin rummy","game":"hearts"})");
    manager.OnCustomizationChanged("Cards", "Midnight", 0);
    expect("design_change_cards", R"({"content_type":"cards","content":"midnight","value":0})");
    manager.OnRateOurAppSubmited(4, 5);
    expect("rate", R"({"rate":4,"max_rate":5,"content":"null"})");
}

TEST_F(ReportsTest, ARestartOnTheFirstDayDoesNotUndoAPurchase) {
    driver.options.locale = Locale::Parse("de");
    driver.options.app.region = "CH";  // a language alone places the player nowhere, and nobody unplaced is tracked
    ReachHome();
    UserData::preferences().RemoveAdsPurchased();
    Manager().OnRemoveAdsPurchased(false);
    Restart();
    ReachHome();
    EXPECT_EQ(Property(Firebase, "Ads_Enabled").back(), "false");
    EXPECT_THAT(Property(Firebase, "Music"), ElementsAre("default"));

    Restart(1);
    ReachHome();
    EXPECT_THAT(Property(Firebase, "Install_Date"), ElementsAre("02.03.2026", "02.03.2026"));
    EXPECT_EQ(Property(Firebase, "HYQ_ID").size(), 3U);
}

TEST_F(ReportsTest, RemoteConfigSetsTheThresholdsAndTheTestGroup) {
    Run("config RCNV_ABTEST_GROUP Blue");
    Services().embedded.SetRemoteConfig("RCNV_ENGAGEMENT", R"({"EngagedGamesStartedCount": 3})");
    ReachHome();
    EXPECT_EQ(Manager().EngagementConfig.ToString(), "EngagementConfig (Engaged[3] - EngagedHigh[9])");
    EXPECT_THAT(Property(Firebase, "AB_Test_Group"), ElementsAre("Blue"));
}

TEST_F(ReportsTest, RetentionFallsIntoBuckets) {
    EditSettings("AnalyticsConfig", [](Json& config) {
        for (Json& record : config["conversionRetentionEventConfigs"]) record["Single"] = false;
    });
    ReachHome();
    struct Case {
        int days;
        bool firstOpenOfDay;
        std::string bucket;
    };
    for (const auto& [days, firstOpenOfDay, bucket] : std::vector<Case>{{0, true, ""},
                                                                        {0, false, "d0"},
                                                                        {1, false, ""},
                                                                        {-2, true, "d1"},
                                                                        {2, true, "d1"},
                                                                        {3, true, "d3"},
                                                                        {6, true, "d3"},
                                                                        {7, true, "d7"},
                                                                        {9, true, "d7"},
                                                                        {10, true, "d10"},
                                                                        {29, true, "d10"},
                                                                        {30, true, "d30"},
                                                                        {89, true, "d30"},
                                                                        {90, true, "d90"}}) {
        Services().embedded.journal.Clear();
        Manager().OnAppOpened(9000, 9000 + days, std::nullopt, firstOpenOfDay);
        EXPECT_EQ(Events(Firebase, "retention"), bucket.empty() ? Texts{} : Texts{"retention_" + bucket}) << days;
    }
}

TEST_F(ReportsTest, EveryPersonaButTheFirstThreeHasItsConversion) {
    ReachHome();
    ClearJournal();
    for (const auto persona : ValuesOf<NV_Analytics_Persona>()) Manager().OnPersonnaConversion(persona);
    EXPECT_EQ(Events(Firebase).size(), ValuesOf<NV_Analytics_Persona>().size() - 3);
    EXPECT_EQ(Events(Firebase).front(), "user_new_engaged_conversion");
}

TEST_F(ReportsTest, CriticalEventsFireOnceEachAsTheirLastInputArrives) {
    ReachHome();
    const auto fired = [] {
        std::vector<int> numbers;
        for (const auto& name : Events(Firebase, "critical")) numbers.push_back(std::stoi(Split(name, '_').back()));
        Services().embedded.journal.Clear();
        return numbers;
    };

    UserData::preferences().ToggleNotificationsOptIn(false);
    Manager().OnCheatUsed("Hint", 1);
    EXPECT_THAT(fired(), IsEmpty());
    Manager().OnHYQLifecycleChanged(HYQ_Lifecycle::User_New);
    EXPECT_THAT(fired(), ElementsAre(1, 2));
    UserData::userStats().RegisterScreenDisplay(ScreenType::CUSTOMIZATION_STORE);
    Manager().OnPersonnaConversion(NV_Analytics_Persona::Default);
    EXPECT_THAT(fired(), ElementsAre(3, 7));
    UserData::preferences().ToggleNotificationsOptIn(true);
    EXPECT_THAT(fired(), ElementsAre(9, 10, 11, 15));
    Manager().OnAppOpened(1, 1, std::nullopt, false);
    EXPECT_THAT(fired(), ElementsAre(4, 5, 6, 8, 12, 13, 14, 16));
    Manager().OnPersonnaConversion(NV_Analytics_Persona::User_D3_Engaged_High);
    Manager().OnPersonnaConversion(NV_Analytics_Persona::User_D1_Engaged_High);
    EXPECT_THAT(fired(), ElementsAre(18, 17));
}

}  // namespace
}  // namespace Norvik
