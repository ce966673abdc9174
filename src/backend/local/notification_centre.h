#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "backend/local/stand_in.h"
#include "platform/core/date_time.h"
#include "platform/core/event.h"
#include "platform/core/ref.h"

inline namespace Platform {
class Object;
}

namespace Backend {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 0;
    bool showsBadge = false;
    bool showsLights = false;
    bool vibrates = false;
    int lockScreenVisibility = 0;
    std::vector<int> vibrationPattern;
};

struct Notification {
    std::optional<int> id;
    std::string channel;
    DateTime fireTimeUtc;
    std::string title;
    std::string subtitle;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::string color;  ///< "#RRGGBB", or empty.
    std::string group;
    std::optional<int> badgeNumber;
    bool autoCancel = false;
    std::string data;  ///< Comes back to the app when the player opens the notification.
};

/// The device's notification centre.
class INotificationCentre {
public:
    virtual ~INotificationCentre() = default;

    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    /// Schedules it in place of any with its id, and answers that id or a new one. Its channel must be registered.
    virtual int Send(Notification notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    virtual void CancelDisplayed(int id) = 0;
    virtual void CancelAllScheduled() = 0;
    virtual void CancelAllDisplayed() = 0;

    /// The data of the notification through which the app was opened, if it was.
    virtual std::optional<std::string> LaunchData() const = 0;

    /// For a notification that falls due while the app runs.
    Event<const Notification&> onReceived;
};

/// Keeps channels and notifications across runs, and shows one that falls due as a banner at the top of the window.
/// Those that fell due while the app was closed are dropped.
class LocalNotificationCentre final : public INotificationCentre, public StandIn {
public:
    LocalNotificationCentre(const Faults& faults, EmbeddedServer& embedded);

    void RegisterChannel(const NotificationChannel& channel) override;
    int Send(Notification notification) override;
    void CancelScheduled(int id) override;
    void CancelDisplayed(int id) override;
    void CancelAllScheduled() override;
    void CancelAllDisplayed() override;
    std::optional<std::string> LaunchData() const override { return launchData; }

    /// The earliest first.
    const std::vector<Notification>& Scheduled() const { return state.scheduled; }
    /// The next start of the app counts as opened through that scheduled notification.
    void LaunchNextRunFrom(int id);

    struct State {
        std::map<std::string, NotificationChannel> channels;
        std::vector<Notification> scheduled;
        int lastId = 0;
        std::optional<std::string> nextLaunchData;
    };

private:
    void Load();
    void Store();
    Task<> StoreAtEndOfFrame();
    Task<> DeliverWhenDue();
    void Display(const Notification& notification);

    State state;
    std::optional<std::string> launchData;
    Task<> storing;
    Ref<Object> banner;
    std::optional<int> displayedId;
};

}  // namespace Backend
