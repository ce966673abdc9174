#include "analytics/analytics_controller.h"
#include "analytics/analytics_test.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "backend/local/firebase_analytics.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using RoutingTest = AnalyticsTest;

/// Starts, and then throws at whatever it is given.
struct BrokenFirebase final : Backend::IFirebaseAnalytics {
    Task<Backend::DependencyStatus> CheckAndFixDependencies() override {
        co_return Backend::DependencyStatus::Available;
    }
    void SetUserId(std::string_view) override {}
    void SetAnalyticsCollectionEnabled(bool) override { throw std::runtime_error("broken switch"); }
    void SetUserProperty(std::string_view, std::string_view) override { throw std::runtime_error("broken property"); }
    void LogEvent(std::string_view, const Json&) override { throw std::runtime_error("broken event"); }
};

TEST_F(RoutingTest, EachServiceGetsAnEventInItsOwnWordsWithTheGenericParameters) {
    ReachHome();
    Texts announced;
    Manager().controller->OnEventSent.Add(*this, [&](AnalyticsService service, const std::string& name, const auto&) {
        announced.push_back(Concat(service, " ", name));
    });
    Manager().controller->OnPropertySent.Add(*this,
                                             [&](AnalyticsService service, auto property, const std::string& value) {
                                                 announced.push_back(Concat(service, " ", property, "=", value));
                                             });
    Manager().OnPurchaseValidated("USD", "0.99", "Gems_100", "GemBundle", 1);
    Manager().OnIDFAConsentResult(true);
    EXPECT_THAT(announced,
                ElementsAre("Firebase purchase", "Appsflyer af_purchase", "Amplitude purchase",
                            "Firebase Onboarding_IDFA_Authorized=true", "Amplitude Onboarding_IDFA_Authorized=true"));
    Manager().controller->OnEventSent.Remove(*this);
    Manager().controller->OnPropertySent.Remove(*this);
    Manager().OnAdClicked(NV_Analytics_Ad_Type::REWARDED_VIDEO, 7);
    Flush();

    const Json typed = ParseJson(
        R"({"currency":"usd","revenue":"0.99","quantity":1,"content_type":"gembundle","content_id":"gems_100"})");
    EXPECT_EQ(Parameters(Firebase, "purchase"), typed);
    EXPECT_EQ(Parameters(Service::Amplitude, "purchase"), typed);
    EXPECT_EQ(
        ToText(Parameters(Service::Attribution, "af_purchase")),
        R"({"af_currency":"usd","af_revenue":"0.99","quantity":"1","content_type":"gembundle","af_content_id":"gems_100"})");
    EXPECT_EQ(ToText(Parameters(Service::Attribution, "ad_click_rewarded_video")),
              R"({"ad_type":"rewarded_video","ad_placement":"null","af_content_type":"7"})");

    for (const Service service : EventServices) {
        const Json last = Services().embedded.journal.Read(service, "event").back().Details();
        EXPECT_EQ(last["hyq_id"], UserData::uniqueId().HYQID);
        EXPECT_EQ(last["af_id"], NV_AppsflyerController::AppsFlyerId());
        EXPECT_EQ(last["debug_mode"], "false");
    }
}

TEST_F(RoutingTest, EarlyReportsGoOutInOrderAndASingleEventOnlyOnce) {
    Launch();
    auto& onboarding = Manager().data.CustomEvents.at(NV_Analytics_Custom_Event::Onboarding_Complete);
    Manager().OnRateOurAppSubmited(4, 5);
    onboarding.Trigger();
    onboarding.Trigger();
    onboarding.TriggerDynamic("Again");
    Manager().InviteSent("early");
    Manager().OnIDFAConsentResult(false);
    Manager().OnIDFAConsentResult(true);
    EXPECT_EQ(onboarding.TriggerCount(), 0);

    ReachHome();
    const Texts events = Events(Firebase);
    ASSERT_GE(events.size(), 4U);
    EXPECT_THAT(Texts(events.begin(), events.begin() + 4),
                ElementsAre("rate", "onboarding_complete", "onboarding_complete_again", "invite_send"));
    const Texts values = Property(Firebase, "Onboarding_IDFA_Authorized");
    EXPECT_THAT(std::span(values).first(2), ElementsAre("false", "true"));

    Restart();
    ReachHome();
    Manager().OnboardingComplete();
    EXPECT_EQ(Events(Firebase, "onboarding_complete").size(), 2U);
}

TEST_F(RoutingTest, TheRoutingDocumentsSwitchServicesSuffixesAndScreens) {
    EditSettings("AnalyticsConfig", [](Json& config) { config["AnalyticsServicesMask"] = {"Firebase", "Facebook"}; });
    auto& server = Services().embedded;
    server.SetDocument("game", "analytics/active_services", {{"services", {"amplitude", "Facebook", "Nobody"}}});
    server.SetDocument("game", "analytics/event_with_suffix", {{"events", Texts{"power_used"}}});
    server.SetDocument("game", "analytics/screenview_blacklist", {{"screenviews", Texts{"rules"}}});
    ReachHome();
    ClearJournal();

    Manager().OnCheatUsed("Hint", 1);
    Manager().OnScreenViewed("home", "rules", 1);
    Manager().OnScreenViewed("home", "Rules", 1);
    Manager().OnRemoveAdsPurchased(false);
    Flush();
    EXPECT_THAT(Events(Service::Amplitude), ElementsAre("power_used", "screen_view_rules"));
    EXPECT_THAT(Events(Firebase), IsEmpty());
    EXPECT_THAT(Events(Service::Attribution), IsEmpty());
    // Properties follow the settings alone.
    EXPECT_THAT(Property(Firebase, "Ads_Enabled"), ElementsAre("false"));
    EXPECT_THAT(Property(Service::Amplitude, "Ads_Enabled"), IsEmpty());
}

TEST_F(RoutingTest, MistypedDocumentsChangeNothing) {
    Launch();
    Services().embedded.SetDocument("game", "analytics/active_services", {{"services", "Amplitude"}});
    Services().embedded.SetDocument("game", "analytics/event_with_suffix", {{"events", {"Power_Used", 3}}});
    ReachHome();
    Manager().OnCheatUsed("Hint", 1);
    EXPECT_THAT(Events(Firebase, "power"), ElementsAre("power_used"));
}

TEST_F(RoutingTest, BrokenAdaptersKeepNothingFromTheOthers) {
    Launch();
    Services().firebaseAnalytics = std::make_unique<BrokenFirebase>();
    Services().faults.Set(Service::Attribution, Fault::Error);
    Manager().InviteSent("queued");
    ReachHome();
    Services().faults.Set(Service::Attribution, Fault::Up);
    Manager().InviteSent("direct");
    Flush();

    EXPECT_TRUE(NV_AppsflyerController::instance().IsReady());
    EXPECT_TRUE(Manager().IsReady());
    EXPECT_EQ(Events(Service::Amplitude, "invite_send").size(), 2U);
    EXPECT_THAT(Property(Service::Amplitude, "Music"), ElementsAre("default"));
    EXPECT_THAT(Events(Service::Attribution), IsEmpty());
    EXPECT_EQ(TimesLogged("HYQ Event Sent to Appsflyer"), 0);
    for (const char* error : {"broken switch", "broken property", "broken event", "'attribution' is unavailable"}) {
        EXPECT_GT(TimesLogged(error), 0) << error;
    }
}

TEST_F(RoutingTest, AMissingRecordSendsNowhereAndTheFirstOfTwoHolds) {
    EditSettings("AnalyticsConfig", [](Json& config) {
        config["customEventConfigs"] = ParseJson(R"([{"Event": "Rate", "Single": true},
                                                     {"Event": "Rate", "targetServicesMask": ["Firebase"]}])");
    });
    ReachHome();
    Manager().OnRateOurAppSubmited(5, 5);
    Manager().OnRateOurAppSubmited(5, 5);
    Manager().InviteSent("menu");

    EXPECT_THAT(Events(Service::Attribution, "af_"), ElementsAre("af_rate"));
    EXPECT_THAT(Events(Firebase, "rate"), IsEmpty());
    EXPECT_EQ(TimesLogged("Rate has more than one record"), 1);
    EXPECT_EQ(TimesLogged("Invite_Send has no record"), 1);
}

}  // namespace
}  // namespace Norvik
