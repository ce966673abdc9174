#pragma once

#include "engagement/notifications/notification_data.h"

namespace Norvik::inline Notifications {

/// What a notification may say. Each text is a literal, or a key that begins with "GM_" or "NV_"; {0} stands for the
/// game's name and {1} for its kind.
struct NV_NotificationTemplate {
    /// Takes the members of `values`, and fills in the colour, the payload and the texts that are left out.
    void Set(NV_NotificationTemplate values);

    std::string categoryID;
    std::string categoryName;
    std::string id;
    std::string title;
    std::string subtitle;
    std::string body;
    std::string smallIcon;  ///< Empty for the default, like the next.
    std::string largeIcon;
    std::string colorHex;  ///< Clear black for the palette's colour.
    NotificationData data;
};

struct NotificationCategoryForSettings {
    std::string alias;
    std::string categoryName;
    std::vector<NV_NotificationTemplate> notifications;
};

/// The built-in templates: "settings/NotificationSettings.json".
struct NV_NotificationSettings {
    static constexpr std::string_view DefaultSmallIcon = "applaunchicon_smallnotifandroid";
    static constexpr std::string_view DefaultLargeIcon = {};

    std::vector<NotificationCategoryForSettings> categories;
};

void to_json(Json& json, const NV_NotificationTemplate& notification);
void from_json(const Json& json, NV_NotificationTemplate& notification);

}  // namespace Norvik::inline Notifications
