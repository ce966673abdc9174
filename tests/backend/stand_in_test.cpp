#include <gmock/gmock.h>

#include "backend/local/crash_reports.h"
#include "backend/local/firebase_analytics.h"
#include "backend/local/notification_centre.h"
#include "backend/local/social.h"
#include "backend/local/telemetry.h"
#include "platform/core/json.h"
#include "platform/core/runtime.h"
#include "platform/core/time.h"
#include "support/services_test.h"

namespace Backend {
namespace {

using StandInTest = ServicesTest;

TEST_F(StandInTest, SwitchedOffCollectionReceivesNothingAndAnalyticsRemembersIt) {
    Services().firebaseAnalytics->LogEvent("unasked", Json::object());
    Services().firebaseAnalytics->SetAnalyticsCollectionEnabled(true);
    Services().firebaseAnalytics->LogEvent("before", Json{{"level", 3}});
    Services().firebaseAnalytics->SetAnalyticsCollectionEnabled(false);
    Services::Start();
    Services().firebaseAnalytics->LogEvent("after", Json::object());
    Services().firebaseAnalytics->SetUserId("player");
    Services().crashReports->SetCollectionEnabled(false);
    Services().crashReports->RecordException("broken", "game");

    const auto received = Services().embedded.journal.Read(Service::FirebaseAnalytics);
    ASSERT_EQ(received.size(), 1U);
    EXPECT_EQ(received[0].name, "before");
    EXPECT_EQ(received[0].Details()["level"], 3);
    EXPECT_TRUE(Services().embedded.journal.Read(Service::CrashReports).empty());
}

TEST_F(StandInTest, AReminderComesAtItsTimeAndTheAppMaySleepUntilThen) {
    INotificationCentre& centre = *Services().notifications;
    std::vector<std::string> received;
    centre.onReceived.Add(*this, [&](const Notification& notification) { received.push_back(notification.title); });
    centre.RegisterChannel({.id = "Default"});
    const auto sleep = [] { return Runtime::NextDue().value_or(INFINITY) - Time::Real(); };
    const auto send = [&](std::string title, double seconds) {
        centre.Send({.channel = "Default", .fireTimeUtc = DateTime::UtcNow().AddSeconds(seconds), .title = title});
        Step();
    };

    Step();
    EXPECT_EQ(sleep(), INFINITY);
    send("Tomorrow", 24 * 3600);
    EXPECT_NEAR(sleep(), 60, 0.1);  // to look at the clock, which may have been set meanwhile
    send("Soon", 30);
    EXPECT_NEAR(sleep(), 30, 0.1);
    Wait(29.9);
    EXPECT_THAT(received, testing::IsEmpty());
    Wait(0.2);
    EXPECT_THAT(received, testing::ElementsAre("Soon"));

    // A clock set forward is seen at the next frame.
    Wait(1);
    Clock::Advance(TimeSpan::FromDays(1));
    Step();
    EXPECT_THAT(received, testing::ElementsAre("Soon", "Tomorrow"));
}

TEST_F(StandInTest, TheSocialLibraryStartsOnceItsServiceIsBack) {
    int callbacks = 0;
    Services().faults.Set(Service::Social, Fault::Down);
    Services().social->Init([&] { ++callbacks; });
    Wait(1);
    EXPECT_FALSE(Services().social->IsInitialized());
    Services().faults.Set(Service::Social, Fault::Up);
    Step(2);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(StandInTest, TelemetryStartsOnceAndUploadsOnlyWhileItsServiceWorks) {
    ITelemetry& telemetry = *Services().telemetry;
    int uploads = 0;
    telemetry.onUploaded.Add(*this, [&](const std::string&) { ++uploads; });
    const auto passTenMinutes = [&](Fault fault) {
        Services().faults.Set(Service::Telemetry, fault);
        Wait(601);
    };

    Services().faults.Set(Service::Telemetry, Fault::Down);
    EXPECT_EQ(telemetry.Start(), TelemetryResult::Unavailable);
    Services().faults.Set(Service::Telemetry, Fault::Up);
    EXPECT_EQ(telemetry.Start(), TelemetryResult::Ok);
    EXPECT_EQ(telemetry.Start(), TelemetryResult::AlreadyInitialized);

    passTenMinutes(Fault::Down);
    EXPECT_EQ(uploads, 0);
    passTenMinutes(Fault::Up);
    EXPECT_EQ(uploads, 1);
}

}  // namespace
}  // namespace Backend
