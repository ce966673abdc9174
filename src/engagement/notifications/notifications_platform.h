#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/color.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"

namespace Norvik::inline Notifications {

/// A channel's importance.
enum class NotificationStyle { None = 0, NoSound = 2, Default = 3, Popup = 4 };
/// How much shows on the lock screen.
enum class PrivacyMode { Secret = -1, Private = 0, Public = 1 };

struct NV_NotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::vector<int> VibrationPattern;
};

/// What the notifications of all platforms have.
struct INVNotification {
    virtual ~INVNotification() = default;

    std::optional<int> id;
    std::string title;
    std::string body;
    std::string subtitle;
    std::string Group;
    std::optional<int> BadgeNumber;
    bool ShouldAutoCancel = false;
    std::optional<DateTime> DeliveryTime;  ///< Local.
    std::string SmallIcon;
    std::string LargeIcon;
    std::string Data;
};

class INVNotificationsPlatform {
public:
    virtual ~INVNotificationsPlatform() = default;

    virtual std::shared_ptr<INVNotification> CreateNotification() = 0;
    /// Takes one that it has created, and gives it an id unless it has one.
    virtual void ScheduleNotification(INVNotification& notification) = 0;
    virtual void CancelNotification(int id) = 0;
    virtual void DismissNotification(int id) = 0;
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}

    /// For one that is delivered while the app is in the foreground.
    Event<const INVNotification&> NotificationReceived;
};

struct AndroidGameNotification final : INVNotification {
    std::string DeliveredChannel;
    bool Scheduled = false;
    std::optional<Platform::Color> Color;
};

/// The device's notification centre, as the scheduler needs it.
class AndroidNotificationsPlatform final : public INVNotificationsPlatform, public Owner {
public:
    /// The first channel becomes the default.
    explicit AndroidNotificationsPlatform(const std::vector<NV_NotificationChannel>& channels);

    std::shared_ptr<INVNotification> CreateNotification() override;
    void ScheduleNotification(INVNotification& notification) override;
    void CancelNotification(int id) override;
    void DismissNotification(int id) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;

    std::string DefaultChannelId;
};

}  // namespace Norvik::inline Notifications
