#pragma once

#include "engagement/notifications/notification_scheduler.h"
#include "foundation/files/json_object_local_file.h"
#include "foundation/services/base_service.h"
#include "player/records/push_notification_settings.h"
#include "player/statistics/segments.h"

namespace Norvik::inline Notifications {

struct NotificationInterval {
    std::vector<std::string> categoriesArray() const;

    int daysAfter = 0;       ///< After the interval before it.
    std::string categories;  ///< The template categories that may fill it, joined by commas.
};

struct NotificationSchedule {
    std::vector<NotificationInterval> intervals;
};

/// Plans the reminders that bring a player back: on the schedule of their segment, from a pool of templates.
class NV_NotificationController final : public BaseService<NV_NotificationController> {
public:
    using Pool = std::vector<NV_NotificationTemplate>;

    /// Replaces all of the app's notifications, if forced or if the player's segment or settings have changed. Does
    /// nothing until the service is initialized.
    void ApplySchedule(const NotificationSchedule& schedule, const std::string& reasonForApplying, bool forceUpdate);
    /// The same with the schedule of the player's segment. A failure is logged.
    void ApplyCurrentSchedule(const std::string& reasonForApplying, bool forceUpdate);

    /// The remote one, or the built-in one for a segment that remote config leaves out.
    static NotificationSchedule GetSchedule(HYQ_Lifecycle lifecycle);

    void SetFirebaseMessagingEnabled(bool enabled);

    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationQuit() override;

private:
    /// What decides whether an unforced application has anything to do.
    struct Circumstances {
        HYQ_Lifecycle lifecycle;
        std::optional<bool> optIn;
        NotificationPreference preference;

        friend bool operator==(const Circumstances&, const Circumstances&) = default;
    };

    Task<> InitializeRequirements() override;
    void OnFetchActivated() { ApplyCurrentSchedule("Fetch Activated", true); }
    Task<> RefreshHourly();
    Task<> RequestToken();

    // notification_controller_pool.cpp
    void TryToUpdatePoolFromSave();
    void UpdateNotificationCategoriesWithFallback();
    Task<> TryToUpdatePoolFromFirebase();
    Task<Pool> ReadPoolFromFirestore();
    /// Answers whether its file holds it too.
    bool SetPool(Pool pool);

    // notification_controller_schedule.cpp
    PendingNotifications Plan(const NotificationSchedule& schedule, NotificationPreference preference) const;
    std::optional<PendingNotification> GetPendingNotificationFromInterval(const NotificationInterval& interval,
                                                                          bool isFirstInterval, int& days, int position,
                                                                          NotificationPreference preference) const;
    std::optional<NV_NotificationTemplate> PickRandomNotification(const NotificationInterval& interval) const;

    std::unique_ptr<NV_NotificationScheduler> notificationScheduler;
    Pool notificationsPool;
    JsonObjectLocalFile<Pool> notificationsPoolObjectFile{"NotificationsPool", true};
    std::optional<Circumstances> lastApplied;
};

}  // namespace Norvik::inline Notifications
