/*
 * Converts a notification's payload between its record, JSON text and string maps. JSON carries it
 * with the notification, ToDict lays it out for analytics, and FromDictionnary reads a remote
 * message. The two maps use different keys, "notif_id" in one and "notifId" in the other, so the
 * output of ToDict cannot be read back.
 */
#include "engagement/notifications/notification_data.h"

#include "foundation/logging/debug.h"
#include "platform/core/format.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/host/local_dates.h"

namespace Norvik::inline Notifications {

JSON_RECORD(NotificationData, source, notifId, schedulePosition, scheduledAtUTC, daysAfter)

std::string NotificationData::ToJson() const {
    return ToText(*this);
}

std::optional<NotificationData> NotificationData::FromJson(std::string_view text) {
    try {
        const Json json = ParseJson(text);
        // Valid JSON that is no object, such as a bare number, gives nothing and no warning. The
        // qualifier is needed because the member FromJson hides the free function.
        return json.is_object() ? std::optional(Platform::FromJson<NotificationData>(json)) : std::nullopt;
    } catch (const JsonError& error) {
        Debug::LogWarningFormat("A notification's data is no payload: {0}", error.what());
        return std::nullopt;
    }
}

std::vector<std::pair<std::string, std::string>> NotificationData::ToDict() const {
    return {{"notif_id", notifId},
            {"source", FormatValue(source)},
            {"schedule_position", FormatValue(schedulePosition)},
            {"scheduled_at_utc", LocalDateAndTimeText(scheduledAtUTC)},
            {"days_after", FormatValue(daysAfter)}};
}

std::optional<NotificationData> NotificationData::FromDictionnary(const std::map<std::string, std::string>& data) {
    if (!data.contains("notifId")) return std::nullopt;
    // A missing key reads as empty text, so that the fallbacks below apply.
    const auto text = [&](const char* name) { return data.contains(name) ? data.at(name) : ""; };
    // An unreadable time becomes the default DateTime. Below, its ticks are kept and merely marked
    // as UTC, without conversion.
    const DateTime time = DateTime::ParseIso(text("scheduledAtUTC")).value_or(DateTime());
    return NotificationData{
        .source = ParseEnum<NotificationSource>(text("source")).value_or(NotificationSource::Local),
        .notifId = text("notifId"),
        .schedulePosition = ParseInt(text("schedulePosition")).value_or(0),
        .scheduledAtUTC = DateTime::FromTicks(time.Ticks(), DateKind::Utc),
        .daysAfter = ParseInt(text("daysAfter")).value_or(0),
    };
}

}  // namespace Norvik::inline Notifications
