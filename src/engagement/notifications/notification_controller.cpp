/*
 * Decides when the player's reminders are planned anew and hands the plan to the scheduler.
 * Changed settings, a remote config fetch and an hourly timer all lead through
 * ApplyCurrentSchedule to ApplySchedule, which cancels everything or replaces it. Only the
 * settings trigger is unforced, and so does nothing when lifecycle, consent and preference are as
 * they were last time.
 */
#include "engagement/notifications/notification_controller.h"

#include "backend/local/messaging.h"
#include "backend/services.h"
#include "foundation/logging/guard.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "player/user_data.h"

namespace Norvik::inline Notifications {
namespace {

constexpr int RefreshSeconds = 3600;

}  // namespace

void NV_NotificationController::ApplySchedule(const NotificationSchedule& schedule,
                                              const std::string& reasonForApplying, bool forceUpdate) {
    if (!IsInitialized() || !notificationScheduler) return;
    const PushNotificationSettings& settings = UserData::preferences().notificationSettings;
    const Circumstances now{UserData::userStats().playerLifecycle(), settings.pushNotificationsConsent,
                            settings.notificationPreference};
    // The exchange comes first, so a forced call also updates what later calls compare with. On
    // the first call lastApplied is empty and differs from any circumstances.
    if (std::exchange(lastApplied, now) == now && !forceUpdate) return;

    Log("Applying schedule on " + reasonForApplying);
    // An unanswered consent question counts as a refusal here, since an unset optional is not
    // equal to true either.
    if (now.optIn != true || schedule.intervals.empty()) {
        notificationScheduler->CancelAllNotifications(reasonForApplying);
    } else {
        notificationScheduler->ScheduleNotifications(Plan(schedule, now.preference), reasonForApplying);
    }
}

void NV_NotificationController::ApplyCurrentSchedule(const std::string& reasonForApplying, bool forceUpdate) {
    // Checked here as well, because GetSchedule runs before ApplySchedule could make its own
    // check.
    if (!IsInitialized()) return;
    Attempt(
        [&] { ApplySchedule(GetSchedule(UserData::userStats().playerLifecycle()), reasonForApplying, forceUpdate); });
}

void NV_NotificationController::SetFirebaseMessagingEnabled(bool enabled) {
    if (notificationScheduler) notificationScheduler->SetFirebaseMessagingEnabled(enabled);
}

void NV_NotificationController::OnApplicationFocus(bool hasFocus) {
    if (notificationScheduler) notificationScheduler->OnApplicationFocus(hasFocus);
}

void NV_NotificationController::OnApplicationQuit() {
    UserPreferences::OnNotificationsSettingsChanged->Remove(*this);
}

Task<> NV_NotificationController::InitializeRequirements() {
    Attempt([this] {
        notificationScheduler = std::make_unique<NV_NotificationScheduler>();
        // Fills the pool before any trigger is registered, so that a plan finds templates to pick
        // from.
        TryToUpdatePoolFromSave();
        NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { OnFetchActivated(); });
        UserPreferences::OnNotificationsSettingsChanged->Add(
            *this, [this] { ApplyCurrentSchedule("Notification Settings", false); });
        TryToUpdatePoolFromFirebase();
        RequestToken();
    });
    // Not awaited: the loop has no end, and initialization would never complete.
    RefreshHourly();
    co_return;
}

Task<> NV_NotificationController::RefreshHourly() {
    for (;;) {
        co_await RealSeconds(RefreshSeconds);
        ApplyCurrentSchedule(Format("Timeout limit: {0}s", RefreshSeconds), true);
    }
}

Task<> NV_NotificationController::RequestToken() {
    try {
        co_await Backend::Services::instance().messaging->GetToken();
        Log("Received a messaging token");
    } catch (const Backend::ServiceUnavailable& error) {
        LogWarning(error.what());
    }
}

}  // namespace Norvik::inline Notifications
