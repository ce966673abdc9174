#include "analytics/analytics_test.h"
#include "analytics/attribution/appsflyer_controller.h"
#include "analytics/attribution/appsflyer_invite_controller.h"
#include "drive/table_check.h"
#include "engagement/consent/consent_controller.h"
#include "session/norvik_adapter.h"
#include "session/power_ups/cheat_controller.h"
#include "table/ui_manager.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

class FirstDayTest : public AnalyticsTest {
protected:
    void InstallInGermany() {
        driver.options.app.region = "DE";
        Tap("GiveConsent");
        ReachHome();
    }

    /// A match of one round with a paid hint, as the table reports it.
    void ReportAMatch() {
        NorvikAdapter& facade = NorvikAdapter::instance();
        facade.launchedGame.gameType = GameStartedType::VsRobot;
        facade.OnNewGameStarted("GT_VsRobot");
        facade.OnRoundStarted("GT_VsRobot", 1, 0);
        NV_CheatController::instance().RequestToUseCheatAsync("PWR_Hint", [](bool paid) { EXPECT_TRUE(paid); });
        Wait(0.5);
        facade.OnRoundCompleted(true, "GT_VsRobot", 1, 104);
        facade.OnGameCompleted("GT_VsRobot", 1, 104, 300, true);
    }

    void BuyGems() {
        DialogCanvasController::RequestGemStorePrompt(NorvikAdapter::MainPlayfabGemStore());
        Run("tap gems_100\ntap Buy\ntap GemStore/Close");
    }

    /// The events whose number and order depend neither on the cards nor on the seeded content.
    static Texts Milestones(Service service) {
        Texts events = Events(service);
        std::erase_if(events, [](const std::string& name) {
            return Contains(name, "_view") || name.starts_with("round_") || name == "onboarding_complete";
        });
        return events;
    }

    static std::map<std::string, std::string> Latest(Service service, std::string_view kind) {
        std::map<std::string, std::string> values;
        for (const auto& entry : Services().embedded.journal.Read(service, kind)) values[entry.name] = entry.Details();
        return values;
    }

    /// The kind and name of everything that the services which measure the player have received.
    static Texts Measurements() {
        Texts received;
        const auto add = [&](Service service, std::string_view kind) {
            for (const auto& entry : Services().embedded.journal.Read(service, kind)) {
                received.push_back(Concat(service, " ", entry.kind, " ", entry.name));
            }
        };
        for (const Service service : EventServices) add(service, {});
        add(Service::Ads, "filter");
        return received;
    }
};

TEST_F(FirstDayTest, AnInstallAMatchAPowerUpAndAPurchaseReachEachService) {
    InstallInGermany();
    Run("tap PlayComputer\ntap NewGame\nuntil GamePlay");
    ASSERT_TRUE(WaitFor([] { return CurrentTable() && CurrentTable()->AwaitsMove(); }));
    Run("tap Hint\nplay 1\nwait 10");
    BuyGems();
    Flush();

    const std::string critical = "hyq_conversion_critical_event_";
    EXPECT_THAT(Milestones(Firebase),
                ElementsAre("consent_optin", "login", "norvik_initialized", "game_start", "new_user_conversion",
                            "power_used_pwr_hint", "game_end", "user_new_conversion", critical + "1", critical + "2",
                            critical + "9", critical + "10", "purchase"));
    EXPECT_THAT(Milestones(Service::Attribution),
                ElementsAre("consent_optin", "game_start", "new_user_conversion", "power_used_pwr_hint", "game_end",
                            "user_new_conversion", critical + "1", critical + "2", critical + "9", critical + "10",
                            "af_purchase"));
    EXPECT_THAT(Milestones(Service::Amplitude),
                ElementsAre("session_start", "consent_optin", "game_start", "new_user_conversion",
                            "power_used_pwr_hint", "game_end", "user_new_conversion", "purchase"));

    const int rounds = UserData::userStats().GetStatValue(UserGameStatisticType::RoundsPlayed);
    const std::map<std::string, std::string> properties{
        {"HYQ_ID", UserData::uniqueId().HYQID},
        {"Appsflyer_User_ID", NV_AppsflyerController::AppsFlyerId()},
        {"Install_Date", "3/2/2026"},
        {"Last_Open_Date", "3/2/2026 12:00:00 PM"},
        {"First_Install_Version", UserData::preferences().AppInstallVersion},
        {"HYQ_Lifecycle_Segment", "User_New"},
        {"HYQ_Main_Persona", "New_Onboarded"},
        {"Onboarding_Journey_Compl", "true"},
        {"Preferred_Mode_1W", "0"},
        {"Background", "default"},
        {"Ads_Enabled", "true"},
        {"AB_Test_Group", "Default"},
        {"DEV_MODE_ENABLED", "False"},
    };
    for (const Service service : {Firebase, Service::Amplitude}) {
        EXPECT_EQ(ToText(Parameters(service, "consent_optin")), R"({"value":"true","consent_policy":"gdpr"})");
        EXPECT_EQ(ToText(Parameters(service, "power_used_pwr_hint")), R"({"content":"pwr_hint","total":1})");
        EXPECT_EQ(
            ToText(Parameters(service, "purchase")),
            R"({"currency":"usd","revenue":"0.99","quantity":1,"content_type":"gems_pack","content_id":"gems_100"})");
        EXPECT_EQ(std::ssize(Events(service, "round_end")), rounds);
        EXPECT_THAT(Events(service, "onboarding"), ElementsAre("onboarding_complete"));
        EXPECT_THAT(Latest(service, "property"), IsSupersetOf(properties));
    }
    EXPECT_THAT(Latest(Service::Attribution, "property"), IsEmpty());
    EXPECT_EQ(Latest(Service::Ads, "filter")["HYQ_Lifecycle_Segment"], "User_New");
}

TEST_F(FirstDayTest, NoServiceHearsAnythingWhileConsentIsWithdrawn) {
    InstallInGermany();
    ClearJournal();

    NV_ConsentController::instance().WithdrawConsent();
    ReportAMatch();
    BuyGems();
    AppsFlyerInviteController::instance().Invite("top_menu");
    Wait(5);
    EXPECT_THAT(Measurements(), IsEmpty());

    Restart(1);
    Until("GiveConsent");
    Wait(5);
    EXPECT_THAT(Measurements(), IsEmpty());

    Tap("GiveConsent");
    ReachHome();
    for (const Service service : EventServices) {
        EXPECT_THAT(Events(service, "consent_optin"), ElementsAre("consent_optin"));
        EXPECT_THAT(Events(service, "purchase"), IsEmpty());
    }
}

TEST_F(FirstDayTest, ConsentGivenAgainTakesEffectInTheSameRun) {
    InstallInGermany();
    Run("tap Menu\ntap MenuAbout\ntap WithdrawConsent\ntap btnYes\nuntil GiveConsent");
    Services().embedded.journal.Clear();
    Wait(5);
    EXPECT_THAT(Measurements(), IsEmpty());

    Tap("GiveConsent");
    ReachHome();
    for (const Service service : EventServices)
        EXPECT_THAT(Events(service, "consent_optin"), ElementsAre("consent_optin"));
}

}  // namespace
}  // namespace Norvik
