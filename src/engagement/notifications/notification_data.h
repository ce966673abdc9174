#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/date_time.h"
#include "platform/core/json_fwd.h"

namespace Norvik::inline Notifications {

enum class NotificationSource { Local, FCM };

/// What a notification carries, so that analytics can tell which one brought the player back.
struct NotificationData {
    std::string ToJson() const;
    /// Nothing for a text that is no payload.
    static std::optional<NotificationData> FromJson(std::string_view text);

    /// The parameters of the analytics event.
    std::vector<std::pair<std::string, std::string>> ToDict() const;
    /// From the data of a remote message; nothing without a "notifId".
    static std::optional<NotificationData> FromDictionnary(const std::map<std::string, std::string>& data);

    NotificationData& SetSource(NotificationSource value) {
        source = value;
        return *this;
    }

    NotificationSource source = NotificationSource::Local;
    std::string notifId;
    int schedulePosition = 0;
    DateTime scheduledAtUTC;
    int daysAfter = 0;
};

void to_json(Json& json, const NotificationData& data);
void from_json(const Json& json, NotificationData& data);

}  // namespace Norvik::inline Notifications
