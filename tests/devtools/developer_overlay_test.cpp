#include "analytics/analytics_controller.h"
#include "analytics/analytics_manager.h"
#include "backend/embedded/embedded_server.h"
#include "backend/services.h"
#include "devtools/debug_analytics_tab.h"
#include "devtools/debug_canvas.h"
#include "devtools/debug_log_tab.h"
#include "devtools/debug_notifications_tab.h"
#include "devtools/easter_egg.h"
#include "foundation/logging/debug_manager.h"
#include "platform/host/device.h"
#include "platform/io/files.h"
#include "player/user_data.h"
#include "support/app_test.h"
#include "support/log_texts.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/layers.h"
#include "ui/windows/overlay_tabbed_sheet_template.h"

using namespace Norvik;

namespace {

testing::AssertionResult Holds(const std::string& text, std::string_view part) {
    if (text.find(part) != std::string::npos) return testing::AssertionSuccess();
    return testing::AssertionFailure() << "no \"" << part << "\" in: " << text;
}

/// Counts the shows of the sheet that it is a tab of.
struct ShowCounter final : OverlayTab {
    void OnShow() override { ++shows; }
    int shows = 0;
};

class DeveloperOverlayTest : public AppTest {
protected:
    static DebugManager& Manager() { return *DialogCanvasController::instance().debugController; }
    static const std::string& LogText() { return Manager().debugTab->txtLog->GetText(); }

    /// In debug mode the overlay opens by itself.
    void StartInDebugMode() {
        driver.options.app.debug = true;
        Run("until Home\nuntil DeveloperOverlay\nwait 2");
    }

    void TapHiddenArea(int times) {
        const Vec2 point = Manager().debugEasterEgg->GetObject().WorldRect().PointAt({0.5F, 0.5F});
        for (int i = 0; i < times; ++i) {
            driver.TapAt(point);
            Wait(0.2);
        }
    }
};

TEST_F(DeveloperOverlayTest, NineQuickTapsOpenItOnce) {
    StartInDebugMode();
    Run("tap DeveloperOverlay/Close\nwait 1");
    ShowCounter& counter = Object::Create("Counter").Add<ShowCounter>();
    counter.OnAwake(*Manager().overlayTabbedSheet, 4);
    counter.titleKey = "NV_Debug_Title";
    Manager().overlayTabbedSheet->tabs.emplace_back(counter);

    TapHiddenArea(8);
    Wait(0.2);
    TapHiddenArea(8);
    Run("absent DeveloperOverlay\nabsent DebugIndicator");
    TapHiddenArea(1);
    Run("until LogText\nuntil DebugIndicator");
    EXPECT_EQ(counter.shows, 1);
}

TEST_F(DeveloperOverlayTest, NothingShowsOutsideDebugMode) {
    Run("until Home\nwait 2");
    TapHiddenArea(9);
    DebugCanvas::instance().Show();
    DebugCanvas::instance().ToggleDebug();
    Run("tap Menu\nwait 1\nabsent DeveloperOverlay\nabsent DebugIndicator\nabsent DebugReadout");
}

TEST_F(DeveloperOverlayTest, TheHiddenAreaTakesNoTapFromAPlayersControl) {
    int clicks = 0;
    const auto tapOverAControlIn = [&](int layer) {
        Ref<Button> button;
        Spawn(CanvasView(layer, View().Fill().Bind(button)));
        button->onClick.Add(*this, [&] { ++clicks; });
        TapHiddenArea(1);
    };
    Run("until Home\nwait 2");
    tapOverAControlIn(Layers::Scene);
    EXPECT_EQ(clicks, 1);

    DebugManager::SetIsDeveloperDevice(true);
    Wait(0.1);
    tapOverAControlIn(Layers::SceneOverlay);
    EXPECT_EQ(clicks, 2);
}

TEST_F(DeveloperOverlayTest, TheLogIsFilteredExportedAndShared) {
    StartInDebugMode();
    Run("tap LogFilter\ntype Needle");
    Debug::Log("Needle <b>one");
    Debug::Log("needle two");
    Wait(1.5);
    Debug::LogWarning("Needle three");
    EXPECT_TRUE(Holds(LogText(), "<color=#FFFFFF>Needle <lt>b>one: </color>"));
    EXPECT_TRUE(Holds(LogText(), Format("[1.50 : {0:00.000}]: <color=#F8BC04>[Warning]: Needle three: </color>",
                                        Debug::Logs().back().logTime)));
    EXPECT_EQ(std::ranges::count(LogText(), '\n'), 2);
    const std::string lastRecord = Debug::Logs().back().ToString();

    Run("tap ClearLog\ntap ExportLog\ntap ShareDone");
    EXPECT_EQ(LogText(), "");
    EXPECT_TRUE(Device::Clipboard().ends_with("-filtered-logs.txt"));
    const std::string exported = Files::Read(Device::Clipboard());
    EXPECT_TRUE(exported.ends_with("Needle <b>one\n" + lastRecord + "\n"));
    EXPECT_EQ(std::ranges::count(exported, '\n'), 4);

    Run("tap ShareLog\ntap ShareDone");
    EXPECT_TRUE(Holds(Files::Read(Device::Clipboard()), "needle two"));
    Debug::CloseLogFile();
    Run("tap ShareLog\nwait 1\nabsent ShareSheet");

    Manager().debugTab->OnFilterValueChanged("needle");
    EXPECT_TRUE(Holds(LogText(), "needle two"));
}

TEST_F(DeveloperOverlayTest, TheLogStaysAtItsEndUnlessScrolledAway) {
    driver.options.app.device = DeviceKind::Tablet;
    StartInDebugMode();
    const auto comesIntoSight = [&](std::string_view message) {
        Debug::Log(message);
        Wait(0.5);
        return Holds(Manager().debugTab->txtLog->VisibleText(), message);
    };
    EXPECT_TRUE(comesIntoSight("First news"));
    Run("scroll LogText -400\nwait 1");
    EXPECT_FALSE(comesIntoSight("Second news"));
    Run("scroll LogText 800\nwait 1");
    EXPECT_TRUE(comesIntoSight("Third news"));
}

TEST_F(DeveloperOverlayTest, TheErrorTestIsUnhandledAndTheAppGoesOn) {
    StartInDebugMode();
    EXPECT_THROW(Run("tap ErrorTest\nwait 0.1"), DriveError);
    EXPECT_EQ(TimesLogged("Test error"), 1);
    Run("tap Tab1\nuntil Versions");
}

TEST_F(DeveloperOverlayTest, TheCrashTestEndsTheApp) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            StartInDebugMode();
            Tap("CrashTest");
        },
        "Test crash");
}

TEST_F(DeveloperOverlayTest, TheInfoTabShowsTheIdsAndSharesTheInstallations) {
    StartInDebugMode();
    ASSERT_NE(UserData::playfabPlayerId(), "");
    Run(Format("tap Tab1\nexpect Ids PF:[{0}] HYQ:[{1}]", UserData::playfabPlayerId(), UserData::uniqueId().HYQID));
    Run("expect Metrics Android Metrics\ntap ShareInstanceId\nuntil ShareSheet");
    EXPECT_EQ(Device::Clipboard(), Backend::Services::instance().game.installationId);
}

TEST_F(DeveloperOverlayTest, TheAnalyticsTabIsFedWhileHidden) {
    StartInDebugMode();
    NV_AnalyticsManager::instance().controller->SendProperty(NV_Analytics_Property::Music, "<off>");
    const std::string& text = Manager().analyticsTab->txtLog->GetText();
    EXPECT_TRUE(Holds(text, "<color=#8F24CE>[Music]: to Amplitude. Parameters: [<lt>off>]: </color>"));

    const auto sent = Backend::Services::instance().embedded.journal.Read(Backend::Service::Amplitude, "event");
    ASSERT_FALSE(sent.empty());
    EXPECT_TRUE(Holds(text, Format("<color=#F8BC04>[{0}]: to Amplitude. Parameters: [[", sent.back().name)));

    UserData::userStats().personas = {NV_Analytics_Persona::Default, NV_Analytics_Persona::New_Onboarded};
    Run("tap Tab2\ntap Personas\nuntil Message");
    EXPECT_EQ(Sight::TextsIn(*Sight::Find("Message").front().object).front(), "Default\nNew_Onboarded");
}

TEST_F(DeveloperOverlayTest, TheNotificationsTabListsEachSchedule) {
    StartInDebugMode();
    const std::string& text = Manager().notificationsTab->txt->GetText();
    Run("tap Tab3\ntap ClearSchedules\ntap ApplySchedule");
    EXPECT_EQ(text, "") << "nothing has changed since the last schedule";

    UserData::preferences().notificationSettings.notificationPreference = NotificationPreference::Evening;
    Tap("ApplySchedule");
    EXPECT_TRUE(Holds(text, Format("<color=\"green\">[Debug tab] Applying schedule for <b>{0}</b>, on <b>Evening</b>",
                                   UserData::userStats().playerLifecycle())));

    const auto blank = std::make_shared<INVNotification>();
    const auto full = std::make_shared<INVNotification>();
    full->DeliveryTime = DateTime(2026, 3, 4, 19, 5);
    full->title = "T";
    full->subtitle = "S";
    full->body = "B";
    full->id = 7;
    NV_NotificationScheduler::OnNotificationsScheduled->Raise({{full}, {blank}}, "Two");
    EXPECT_TRUE(text.ends_with("</color>\n[04/03 19:05]: <b>T:</b> [S], B || 7\n[]: <b>:</b> [],  || \n"));
    NV_NotificationScheduler::OnNotificationsScheduled->Raise({}, "None");
    EXPECT_TRUE(text.ends_with("</color>\n<color=\"red\">CLEARED</color>\n"));
}

TEST_F(DeveloperOverlayTest, TheCanvasFollowsTheWindowsAndTheRound) {
    StartInDebugMode();
    EXPECT_EQ(DebugCanvas::instance().txtActiveWindows->GetText(), "DeveloperOverlay\n");
    Run("absent AiLevel\ntap DeveloperOverlay/Close\ntap PlayComputer\ntap NewGame\nuntil GamePlay\nuntil RoundLine");
    EXPECT_TRUE(Holds(DebugCanvas::instance().txtGameSpecific->GetText(), " |  RW:0 | R WR:0 | Last_AI:-1 | Curr_AI:"));
    Until("AiLevel");

    TapHiddenArea(9);
    Run("tap Tab1\ntap ToggleDebugCanvas\nabsent DebugReadout\ntap ToggleDebugCanvas\nuntil DebugReadout");
}

}  // namespace
