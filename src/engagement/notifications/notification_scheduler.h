#pragma once

#include "engagement/notifications/notification_template.h"
#include "engagement/notifications/notifications_platform.h"
#include "platform/core/static.h"
#include "platform/core/task.h"

namespace Backend {
struct RemoteMessage;
}

namespace Norvik::inline Notifications {

struct PendingNotification {
    std::shared_ptr<INVNotification> Notification;
};

using PendingNotifications = std::vector<PendingNotification>;

/// Hands notifications to the platform, and reports those through which the player opens the app.
class NV_NotificationScheduler final : public Owner {
public:
    /// With the reason; the list is empty after a cancellation.
    static inline Static<Event<const PendingNotifications&, const std::string&>> OnNotificationsScheduled;

    NV_NotificationScheduler();

    /// `color` serves unless the template has one of its own.
    PendingNotification ConvertToPendingNotification(const NV_NotificationTemplate& source, Color color,
                                                     DateTime deliveryTime) const;

    /// In place of all that the app had scheduled or on display.
    void ScheduleNotifications(const PendingNotifications& pendingNotifications, const std::string& reasonForApplying);
    void CancelAllNotifications(const std::string& reasonForApplying);

    void SetFirebaseMessagingEnabled(bool enabled);
    void OnApplicationFocus(bool hasFocus) const { hasFocus ? platform->OnForeground() : platform->OnBackground(); }

private:
    Task<> ReportLocalLaunch(NotificationData payload);
    static void OnMessageReceived(const Backend::RemoteMessage& message);

    std::unique_ptr<INVNotificationsPlatform> platform;
    Scope messaging;
};

}  // namespace Norvik::inline Notifications
