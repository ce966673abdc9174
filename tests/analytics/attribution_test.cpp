#include "analytics/analytics_test.h"
#include "analytics/attribution/appsflyer_attribution_controller.h"
#include "analytics/attribution/appsflyer_callback_receiver.h"
#include "analytics/attribution/appsflyer_invite_controller.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Pair;
using testing::StartsWith;

class AttributionTest : public AnalyticsTest {
protected:
    static void Invite(std::string origin) { AppsFlyerInviteController::instance().Invite(std::move(origin)); }
    static std::size_t Shares() { return Services().embedded.journal.Read(Service::Share).size(); }
    static int InvitesCounted() { return UserData::userStats().GetStatValue(UserGameStatisticType::Invites_Sent); }
    static std::string Fallback() { return "\n" + NV_ProjectSettings::gameSettings().hyqShareLinkFallback; }
};

TEST_F(AttributionTest, SegmentFiltersAreTheTrackedKeysAsJsonText) {
    Launch();
    EXPECT_THAT(
        AppsFlyerAttributionController::GetAppsflyerSegmentFilters(
            R"({"orig_cost": 1.5, "untracked": 1, "is_first_launch": true, "af_status": "Organic"})"),
        ElementsAre(Pair("af_status", "\"Organic\""), Pair("is_first_launch", "true"), Pair("orig_cost", "1.5")));
    EXPECT_EQ(TimesLogged("not found in conversionDataDictionary"), 9);
}

TEST_F(AttributionTest, ConversionDataReachesTheAdNetworkAndGarbageDoesNot) {
    const auto firstLaunchFilter = [] {
        Texts values;
        for (const auto& entry : Services().embedded.journal.Read(Service::Ads, "filter")) {
            if (entry.name == "is_first_launch") values.push_back(entry.Details());
        }
        return values;
    };
    ReachHome();
    Restart();
    ReachHome();
    EXPECT_THAT(firstLaunchFilter(), ElementsAre("true", "false"));

    driver.Quit();
    Run("service attribution garbage");
    ReachHome();
    EXPECT_EQ(firstLaunchFilter().size(), 2U);
}

TEST_F(AttributionTest, AnInviteSharesThePlayersLinkOnceHoweverOftenItIsTapped) {
    ReachHome();
    Invite("top_menu");
    Invite("promo_button");
    Until("ShareSheet");

    EXPECT_THAT(Device::Clipboard(), StartsWith("I’m playing Gin Rummy, a great "));
    EXPECT_THAT(Device::Clipboard(), HasSubstr("\nhttps://invite.example.com/gin/"));
    EXPECT_EQ(Services().embedded.journal.Read(Service::Attribution, "invite").at(0).Details(),
              Json({{"channel", "unspecified"}, {"campaign", "in_app_invite"}, {"HYQID", UserData::uniqueId().HYQID}}));
    Run("expect ShareText Give it a try!\ntap ShareDone\nwait 1\nabsent ShareSheet");
    EXPECT_EQ(Shares(), 1U);
    EXPECT_EQ(InvitesCounted(), 1);
    EXPECT_EQ(ToText(Parameters(Service::Attribution, "af_invite")), R"({"origin":"top_menu","game":"gin rummy"})");
}

TEST_F(AttributionTest, WithoutALinkTheFallbackIsShared) {
    EditSettings("AppsFlyerConfig", [](Json& config) { config["OneLinkTemplateID"] = "  "; });
    ReachHome();
    Invite("refused");
    Wait(0.1);
    EXPECT_THAT(Device::Clipboard(), EndsWith(Fallback()));
    EXPECT_EQ(TimesLogged("Couldn't create invite link: There is no template"), 1);

    Services().faults.Set(Service::Attribution, Fault::Garbage);
    Invite("unanswered");
    Wait(9.8);
    EXPECT_EQ(Shares(), 1U);
    Wait(0.4);
    EXPECT_EQ(Shares(), 2U);
    EXPECT_THAT(Device::Clipboard(), EndsWith(Fallback()));
    EXPECT_EQ(TimesLogged("The operation has timed out"), 1);

    Services().faults.SetAll(Fault::Error);
    Invite("no sheet");
    Wait(0.1);
    EXPECT_EQ(InvitesCounted(), 2);
}

TEST_F(AttributionTest, AStoreLinkIsOpenedAndReachesOnlyTheCrossPromotionListener) {
    struct Listener final : Owner, Backend::IUserInviteListener {
        void onInviteLinkGenerated(const std::string& link) override { heard.push_back(link); }
        void onInviteLinkGeneratedFailure(const std::string& error) override { heard.push_back(error); }
        void onOpenStoreLinkGenerated(const std::string& link) override { heard.push_back(link); }
        Texts heard;
    } listener;

    ReachHome();
    auto& receiver = AppsflyerCallbackReceiver::instance();
    receiver.SetCrossPromotionCallbackListener(listener);
    Invite("top_menu");
    Services().attribution->AttributeAndOpenStore("hearts&x", "banner", {}, receiver);
    Flush();
    EXPECT_THAT(listener.heard, ElementsAre("market://details?id=hearts%26x"));
    EXPECT_EQ(Device::OpenedUrls(), listener.heard);
}

}  // namespace
}  // namespace Norvik
