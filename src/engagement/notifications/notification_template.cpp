/*
 * Reads and writes templates and settings as JSON, and completes templates that leave members out.
 */
#include "engagement/notifications/notification_template.h"

#include "foundation/settings/game_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"

namespace Norvik {
inline namespace Notifications {

JSON_RECORD(NV_NotificationTemplate, categoryID, categoryName, id, title, subtitle, body, smallIcon, largeIcon,
            colorHex, data)
JSON_RECORD(NotificationCategoryForSettings, alias, categoryName, notifications)
JSON_RECORD(NV_NotificationSettings, categories)

void NV_NotificationTemplate::Set(NV_NotificationTemplate values) {
    *this = std::move(values);
    // Missing texts become keys built from the id: "NV_Daily" without a title gets
    // "NV_Daily_Title".
    if (title.empty()) title = id + "_Title";
    if (subtitle.empty()) subtitle = id + "_Subtitle";
    if (body.empty()) body = id + "_Body";
    // The default has no hash sign, so it must be set before the prefix step, which makes it
    // "#FFFFFFFF".
    if (colorHex.empty()) colorHex = "FFFFFFFF";
    if (!colorHex.starts_with('#')) colorHex.insert(0, "#");
    // Replaces the whole payload, so whatever came in with the values gives way to the id alone.
    data = {.notifId = id};
}

}  // namespace Notifications

const NV_NotificationSettings& NV_GameSettings::notificationSettings() {
    return SettingsAsset<NV_NotificationSettings>("NotificationSettings");
}

}  // namespace Norvik
