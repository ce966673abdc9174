#pragma once

#include <optional>
#include <span>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// When in the day the player likes to be notified.
enum class NotificationPreference { Undefined, Morning, Midday, Afternoon, Evening };

struct PushNotificationSettings {
    static constexpr NotificationPreference defaultPreference = NotificationPreference::Afternoon;

    /// `intervals` are the distinct days of play between one request for consent and the next.
    void SetCurrentInterval(std::span<const int> intervals);
    void SetNextInterval(std::span<const int> intervals);

    std::optional<bool> pushNotificationsConsent;  ///< empty until the player answers
    int lastRequestForPushNotificationDate = -1;
    int intervalIndex = -1;
    int nextDistinctDaysCountToAsk = 0;
    NotificationPreference notificationPreference = NotificationPreference::Undefined;
};

void to_json(Json& json, const PushNotificationSettings& record);
void from_json(const Json& json, PushNotificationSettings& record);

}  // namespace Norvik
