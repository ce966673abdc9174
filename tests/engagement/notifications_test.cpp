#include <gmock/gmock.h>

#include "backend/local/messaging.h"
#include "backend/local/notification_centre.h"
#include "backend/services.h"
#include "engagement/notifications/notification_controller.h"
#include "platform/core/json.h"
#include "platform/widgets/stage.h"
#include "player/user_data.h"
#include "session/norvik_adapter.h"
#include "support/app_test.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class NotificationsTest : public AppTest {
protected:
    static NV_NotificationController& Service() { return NV_NotificationController::instance(); }
    static Backend::Services& Services() { return Backend::Services::instance(); }
    static Backend::LocalNotificationCentre& Centre() {
        return dynamic_cast<Backend::LocalNotificationCentre&>(*Services().notifications);
    }

    /// For each scheduled notification, the days from today.
    static std::vector<int> Days() {
        std::vector<int> days;
        for (const auto& one : Centre().Scheduled())
            days.push_back((one.fireTimeUtc.Date() - DateTime::Today()).Days());
        return days;
    }

    static std::vector<Json> Opens() {
        std::vector<Json> opens;
        for (const auto& entry : Services().embedded.journal.Read(Backend::Service::FirebaseAnalytics, "event")) {
            if (entry.name == "notification_open") opens.push_back(entry.Details());
        }
        return opens;
    }

    void StartAt(int hour, std::string_view preference) {
        driver.options.date = DateTime(2026, 3, 2, hour, 0, 0, DateKind::Utc);
        Run("until Home\nwait 2");
        UserData::preferences().ChangeNotificationPreference(preference);
    }
};

TEST_F(NotificationsTest, ARetainedPlayerIsRemindedInTheEveningUpToTheHorizon) {
    StartAt(10, "Evening");
    Service().ApplySchedule(NV_NotificationController::GetSchedule(HYQ_Lifecycle::User_Retained), "Test", true);

    EXPECT_THAT(Days(), ElementsAre(3, 6, 11, 16, 21, 26, 31, 36, 41, 46, 51, 56, 61, 66, 71, 76, 81, 86));
    for (int position = 0; const Backend::Notification& one : Centre().Scheduled()) {
        EXPECT_THAT(one.fireTimeUtc.Hour(), testing::AnyOf(19, 20));
        EXPECT_EQ(one.channel, "Default");
        EXPECT_THAT(one.title + one.subtitle + one.text, testing::Not(testing::ContainsRegex("GM_|[{[]")));
        EXPECT_EQ(NotificationData::FromJson(one.data)->schedulePosition, position++);
    }
}

TEST_F(NotificationsTest, AFirstReminderThatIsTooSoonMovesOnceAndALastOneWithoutDaysIsNotRepeated) {
    StartAt(23, "Morning");
    Service().ApplySchedule({{{0, "A"}, {2, "Unknown"}, {1, "B"}, {0, "C"}}}, "Test", true);
    EXPECT_THAT(Days(), ElementsAre(1, 4, 4));
    Service().ApplySchedule({}, "Test", true);
    EXPECT_THAT(Days(), IsEmpty());
}

TEST_F(NotificationsTest, ASegmentMissingRemotelyIsPlannedAndSwitchedOffAllTheSame) {
    Run("config RCNV_NOTIF_SEGMENTS {}\nuntil Home\nrestart\nuntil Home\nwait 2");
    EXPECT_FALSE(Days().empty());
    NorvikAdapter::instance().ToggleNotificationsOptIn(false);
    EXPECT_THAT(Days(), IsEmpty());
}

TEST_F(NotificationsTest, TemplatesAreTranslatedAfreshEachTimeAndSurviveBadPlaceholders) {
    Launch();
    Services().embedded.SetDocument("game", "notification_categories/Z", {{"categoryName", "Test"}});
    Services().embedded.SetDocument("game", "notification_categories/Z/notifications/one",
                                    {{"active", true}, {"title", "{7} left"}, {"body", "{0}: [Stat.GamesWon]"}});
    StartAt(10, "Evening");
    for (const std::string wins : {"0", "1"}) {
        Service().ApplySchedule({{{100, "Z"}}}, "Test", true);
        EXPECT_EQ(Centre().Scheduled().at(0).title, "{7} left");
        EXPECT_EQ(Centre().Scheduled().at(0).text, "Gin Rummy: " + wins);
        UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon).UpdateStatistic(1);
    }
}

TEST_F(NotificationsTest, AnAnswerWithoutTemplatesKeepsThePool) {
    Launch();
    Services().embedded.database.Run("DELETE FROM documents WHERE collection LIKE 'notification_categories/%'");
    StartAt(10, "Evening");
    EXPECT_THAT(Run("log"), HasSubstr("Firestore category pool is empty"));
    EXPECT_FALSE(Days().empty());
}

TEST_F(NotificationsTest, TheHourlyRefreshOutlastsAFailure) {
    StartAt(10, "Evening");
    Run("service notifications error");
    Stage::Step(3600);
    EXPECT_THAT(Days(), IsEmpty());
    Run("service notifications up");
    Stage::Step(3600);
    EXPECT_FALSE(Days().empty());
}

TEST_F(NotificationsTest, OneThatFallsDueIsShown) {
    StartAt(10, "Evening");
    const Backend::Notification first = Centre().Scheduled().at(0);
    Clock::Advance(first.fireTimeUtc - DateTime::UtcNow());
    Run("until Notification\nwait 1\nexpect Notification " + first.title + "\ntap Notification\nwait 1");
    Run("absent Notification");
}

TEST_F(NotificationsTest, TheTimeOfAPayloadIsReportedAsTheDeviceWritesIt) {
    const NotificationData payload{.scheduledAtUTC = DateTime(2026, 3, 2, 19, 5, 0, DateKind::Utc)};
    for (const auto& [locale, text] :
         {std::pair{"en", "3/2/2026 7:05:00 PM"}, {"en-GB", "02/03/2026 19:05:00"}, {"de-US", "02.03.2026 19:05:00"}}) {
        driver.options.locale = Locale::Parse(locale);
        Launch();
        EXPECT_THAT(payload.ToDict(), testing::Contains(testing::Pair("scheduled_at_utc", text))) << locale;
        driver.Quit();
    }
}

TEST_F(NotificationsTest, OpeningTheAppThroughOneIsReportedOnce) {
    StartAt(10, "Evening");
    Centre().LaunchNextRunFrom(*Centre().Scheduled().at(1).id);
    Run("wait 1\nrestart\nuntil Home\nrestart\nuntil Home\nwait 2");
    ASSERT_EQ(Opens().size(), 1U);
    EXPECT_EQ(Opens()[0]["source"], "local");
    EXPECT_EQ(Opens()[0]["schedule_position"], "1");

    for (const bool opened : {false, true}) {
        Services().messaging->onMessageReceived.Raise({"sender", opened, {{"notifId", "sale"}}});
    }
    Wait(1);
    ASSERT_EQ(Opens().size(), 2U);
    EXPECT_EQ(Opens()[1]["source"], "fcm");
}

}  // namespace
}  // namespace Norvik
