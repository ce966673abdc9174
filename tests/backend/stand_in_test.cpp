#include "backend/local/crash_reports.h"
#include "backend/local/firebase_analytics.h"
#include "backend/local/social.h"
#include "backend/local/telemetry.h"
#include "platform/core/json.h"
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
