/*
 * Translates between the game's notification objects and the records of the backend's notification
 * centre, in both directions. The constructor registers the channels and subscribes to deliveries;
 * after that, outgoing notifications pass through ForCentre and delivered ones through FromCentre
 * to NotificationReceived. The game side holds local times and the centre UTC, so both conversions
 * shift the time.
 */
#include "engagement/notifications/notifications_platform.h"

#include "backend/local/notification_centre.h"
#include "backend/services.h"

namespace Norvik::inline Notifications {
namespace {

Backend::INotificationCentre& Centre() {
    return *Backend::Services::instance().notifications;
}

// Copies only what a listener is given: icons, colour, group and badge keep their defaults, and
// Scheduled stays false even though the notification was once scheduled.
AndroidGameNotification FromCentre(const Backend::Notification& delivered) {
    AndroidGameNotification notification;
    notification.id = delivered.id;
    notification.title = delivered.title;
    notification.subtitle = delivered.subtitle;
    notification.body = delivered.text;
    notification.DeliveryTime = delivered.fireTimeUtc.ToLocal();
    notification.Data = delivered.data;
    notification.DeliveredChannel = delivered.channel;
    return notification;
}

Backend::Notification ForCentre(const AndroidGameNotification& notification) {
    return {
        .id = notification.id,
        .channel = notification.DeliveredChannel,
        .fireTimeUtc = notification.DeliveryTime.value_or(DateTime::Now()).ToUtc(),
        .title = notification.title,
        .subtitle = notification.subtitle,
        .text = notification.body,
        .smallIcon = notification.SmallIcon,
        .largeIcon = notification.LargeIcon,
        .color = notification.Color ? notification.Color->ToHex() : "",
        .group = notification.Group,
        .badgeNumber = notification.BadgeNumber,
        .autoCancel = notification.ShouldAutoCancel,
        .data = notification.Data,
    };
}

}  // namespace

AndroidNotificationsPlatform::AndroidNotificationsPlatform(const std::vector<NV_NotificationChannel>& channels)
    : DefaultChannelId(channels.at(0).Id) {
    for (const NV_NotificationChannel& channel : channels) {
        Centre().RegisterChannel({channel.Id, channel.Name, channel.Description, static_cast<int>(channel.Style),
                                  channel.ShowsBadge, channel.ShowLights, channel.Vibrates,
                                  static_cast<int>(channel.Privacy), channel.VibrationPattern});
    }
    Centre().onReceived.Add(
        *this, [this](const Backend::Notification& delivered) { NotificationReceived.Raise(FromCentre(delivered)); });
}

std::shared_ptr<INVNotification> AndroidNotificationsPlatform::CreateNotification() {
    auto notification = std::make_shared<AndroidGameNotification>();
    // Set at creation because ForCentre copies this member as the channel to send on.
    notification->DeliveredChannel = DefaultChannelId;
    return notification;
}

void AndroidNotificationsPlatform::ScheduleNotification(INVNotification& notification) {
    // The reference cast throws std::bad_cast for a notification of another platform's type.
    auto& own = dynamic_cast<AndroidGameNotification&>(notification);
    // The id that comes back is stored in the caller's object, so it can later be passed to
    // CancelNotification or DismissNotification, and goes along if the same object is scheduled
    // again.
    own.id = Centre().Send(ForCentre(own));
    own.Scheduled = true;
}

void AndroidNotificationsPlatform::CancelNotification(int id) {
    // Affects a notification that is still waiting; one already on display is removed by
    // DismissNotification.
    Centre().CancelScheduled(id);
}

void AndroidNotificationsPlatform::DismissNotification(int id) {
    Centre().CancelDisplayed(id);
}

void AndroidNotificationsPlatform::CancelAllScheduledNotifications() {
    Centre().CancelAllScheduled();
}

void AndroidNotificationsPlatform::DismissAllDisplayedNotifications() {
    Centre().CancelAllDisplayed();
}

}  // namespace Norvik::inline Notifications
