/*
 * Turns notification templates into platform notifications, swaps the whole scheduled set for a
 * new one, and tells analytics when the app was opened through a notification. Callers first
 * convert each template, then pass the complete list to ScheduleNotifications, because every such
 * call clears what came before. Local launches are looked up once, in the constructor, while
 * remote ones arrive through messaging listeners that live in the messaging scope. Listeners of
 * the static event learn of both scheduling and clearing.
 */
#include "engagement/notifications/notification_scheduler.h"

#include "analytics/analytics_manager.h"
#include "backend/local/messaging.h"
#include "backend/local/notification_centre.h"
#include "backend/services.h"
#include "engagement/notifications/notification_controller.h"
#include "foundation/remote_config/remote_config_controller.h"

namespace Norvik::inline Notifications {
namespace {

void Log(std::string_view message) {
    NV_NotificationController::instance().Log(message);
}

std::string Or(const std::string& text, std::string_view fallback) {
    return text.empty() ? std::string(fallback) : text;
}

}  // namespace

NV_NotificationScheduler::NV_NotificationScheduler()
    : platform(std::make_unique<AndroidNotificationsPlatform>(
          std::vector<NV_NotificationChannel>{{"Default", "Default", "Generic notifications"}})) {
    Log("Scheduler Initialized");
    const auto launchData = Backend::Services::instance().notifications->LaunchData();
    if (!launchData) return;
    // Launch data that does not parse as a payload is dropped without a report. The constructor
    // does not wait for the report, which may have to sit out the start of analytics.
    if (const auto payload = NotificationData::FromJson(*launchData)) ReportLocalLaunch(*payload);
}

PendingNotification NV_NotificationScheduler::ConvertToPendingNotification(const NV_NotificationTemplate& source,
                                                                           Color color, DateTime deliveryTime) const {
    const std::shared_ptr<INVNotification> notification = platform->CreateNotification();
    notification->title = source.title;
    notification->subtitle = source.subtitle;
    notification->body = source.body;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = Or(source.smallIcon, NV_NotificationSettings::DefaultSmallIcon);
    notification->LargeIcon = Or(source.largeIcon, NV_NotificationSettings::DefaultLargeIcon);
    // The payload travels with the notification as JSON and is what the constructor parses again
    // when the app is launched through it.
    notification->Data = source.data.ToJson();

    if (auto* android = dynamic_cast<AndroidGameNotification*>(notification.get())) {
        // The template's colour wins only if it parses and is not fully transparent black; in both
        // other cases the caller's colour is used.
        const auto own = Color::Parse(source.colorHex);
        android->Color = own && own != Color::Black(0) ? *own : color;
    }
    return {notification};
}

// Each entry must hold a notification made by this platform, since it is dereferenced here and
// cast to the platform's own type there.
void NV_NotificationScheduler::ScheduleNotifications(const PendingNotifications& pendingNotifications,
                                                     const std::string& reasonForApplying) {
    // Clearing comes before the remote switch is read, so switching local notifications off also
    // removes those scheduled earlier. Listeners then get just the empty list; otherwise they get
    // the empty list first and the full one after it, both with the same reason.
    CancelAllNotifications(reasonForApplying);
    if (!NV_RemoteConfigController::instance().GetRCValueForGeneric(RCNorvikInternal::RCNV_LOCAL_NOTIF_ENABLED, true)) {
        return;
    }
    for (const auto& [notification] : pendingNotifications) {
        platform->ScheduleNotification(*notification);
        // Logged after scheduling because that is the step that fills in the id.
        Log(Format("Notification {0} scheduled at {1}", notification->id, notification->DeliveryTime));
    }
    OnNotificationsScheduled->Raise(pendingNotifications, reasonForApplying);
}

void NV_NotificationScheduler::CancelAllNotifications(const std::string& reasonForApplying) {
    platform->DismissAllDisplayedNotifications();
    platform->CancelAllScheduledNotifications();
    Log("Displayed and Scheduled Notifications cleared");
    OnNotificationsScheduled->Raise({}, reasonForApplying);
}

void NV_NotificationScheduler::SetFirebaseMessagingEnabled(bool enabled) {
    Log(enabled ? "Adding listeners for firebase messaging" : "Removing Listeners for firebase messaging");
    // Dropping the old listeners first keeps a repeated enable from registering them twice, and is
    // all that disabling needs.
    messaging.Reset();
    if (!enabled) return;
    Backend::IMessaging& client = *Backend::Services::instance().messaging;
    client.onMessageReceived.Add(messaging, OnMessageReceived);
    client.onTokenReceived.Add(messaging, [](const std::string&) { Log("Received a registration token"); });
}

// Takes the payload by value so that the coroutine owns a copy: the caller's local is gone by the
// time analytics is ready.
Task<> NV_NotificationScheduler::ReportLocalLaunch(NotificationData payload) {
    Log("App opened through local notification. Waiting for analytics manager to initialize");
    co_await Until([] { return NV_AnalyticsManager::instance().IsInitialized(); });
    NV_AnalyticsManager::instance().OnAppOpenendThroughNotification(&payload.SetSource(NotificationSource::Local));
}

void NV_NotificationScheduler::OnMessageReceived(const Backend::RemoteMessage& message) {
    Log("Received a new remote notification message from " + message.from);
    // Messages that merely arrive are logged; only one the player opened counts as an app opening.
    if (!message.notificationOpened) return;
    if (auto payload = NotificationData::FromDictionnary(message.data)) {
        NV_AnalyticsManager::instance().OnAppOpenendThroughNotification(&payload->SetSource(NotificationSource::FCM));
    }
}

}  // namespace Norvik::inline Notifications
