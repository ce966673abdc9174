#include "player/records/push_notification_settings.h"

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "player/records/intervals.h"

namespace Norvik {

void PushNotificationSettings::SetCurrentInterval(std::span<const int> intervals) {
    nextDistinctDaysCountToAsk = ClampToInterval(intervalIndex, intervals);
}

void PushNotificationSettings::SetNextInterval(std::span<const int> intervals) {
    ++intervalIndex;
    SetCurrentInterval(intervals);
    Debug::LogFormat("Will Ask again for notifications opt-in in {0} distinct days", nextDistinctDaysCountToAsk);
}

JSON_RECORD(PushNotificationSettings, pushNotificationsConsent, lastRequestForPushNotificationDate, intervalIndex,
            nextDistinctDaysCountToAsk, notificationPreference)

}  // namespace Norvik
