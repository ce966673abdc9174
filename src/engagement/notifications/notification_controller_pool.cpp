/*
 * Fills the pool of templates that plans draw from. At start it comes from the saved file or,
 * failing that, from the templates built into the game settings; later a Firestore read may
 * replace it and plan anew. Each new pool passes through SetPool, which also writes it to the
 * file. The UseFallbackKey preference remembers whether that file is worth loading: it is 0 once a
 * Firestore pool has been saved.
 */
#include "engagement/notifications/notification_controller.h"
#include "foundation/logging/guard.h"
#include "foundation/settings/game_settings.h"
#include "platform/core/json.h"
#include "platform/io/preferences.h"
#include "player/firebase/firestore_controller.h"

namespace Norvik::inline Notifications {
namespace {

constexpr std::string_view Notif_Categories_Root = "notification_categories";
constexpr std::string_view Notifications_subcollection = "notifications";
constexpr auto UseFallbackKey = "UseFallbackCategoriesPool";

std::string TextField(const Backend::DocumentSnapshot& document, std::string_view name) {
    return NV_FirestoreController::TryGetValueFromFirestoreDocument<std::string>(document, name);
}

NV_NotificationTemplate TemplateOf(const Backend::DocumentSnapshot& category, const Backend::DocumentSnapshot& source) {
    // An unreadable colour becomes transparent black. Its alpha is below 1, so it is written by
    // ToHex alone, while a fully opaque colour gets "FF" appended.
    const Color color = Color::Parse('#' + TextField(source, "colorHex")).value_or(Color::Black(0));
    NV_NotificationTemplate notification;
    notification.Set({
        .categoryID = category.Id(),
        .categoryName = TextField(category, "categoryName"),
        .id = source.Id(),
        .title = TextField(source, "title"),
        .subtitle = TextField(source, "subtitle"),
        .body = TextField(source, "body"),
        .smallIcon = TextField(source, "smallIcon"),
        .largeIcon = TextField(source, "largeIcon"),
        .colorHex = color.a < 1 ? color.ToHex() : color.ToHex() + "FF",
    });
    return notification;
}

}  // namespace

void NV_NotificationController::TryToUpdatePoolFromSave() {
    // The file alone proves little, because the built-in pool is saved to it too. While the
    // preference is unset or 1, the built-in templates are read afresh, so changes to them take
    // effect.
    if (notificationsPoolObjectFile.Exists() && Preferences::GetInt(UseFallbackKey, 1) != 1) {
        try {
            notificationsPool = notificationsPoolObjectFile.Load();
            return;
        } catch (const std::exception& error) {
            LogError("Trying to deserialize notificationsPoolObjectFile. Using fallback instead");
            LogException(error);
        }
    }
    UpdateNotificationCategoriesWithFallback();
}

void NV_NotificationController::UpdateNotificationCategoriesWithFallback() {
    Log("Populate notifications Pool from Fallback");
    Pool pool;
    for (const NotificationCategoryForSettings& category : NV_GameSettings::notificationSettings().categories) {
        // Taken by value, since the settings are const and each template still needs its
        // category's ID and name.
        for (NV_NotificationTemplate source : category.notifications) {
            source.categoryID = category.alias;
            source.categoryName = category.categoryName;
            pool.emplace_back().Set(std::move(source));
        }
    }
    SetPool(std::move(pool));
}

Task<> NV_NotificationController::TryToUpdatePoolFromFirebase() {
    co_await Until([] { return NV_FirestoreController::instance().IsInitialized(); });
    Log("Updating Firestore Categories");
    try {
        Pool pool = co_await ReadPoolFromFirestore();
        // An empty result must not replace a pool that can still fill the schedule.
        if (pool.empty()) co_return;
        // Set only after a successful save; otherwise the next start would trust a file that lacks
        // this pool.
        if (SetPool(std::move(pool))) Preferences::SetInt(UseFallbackKey, 0);
        // Forced, because the pool is not among the circumstances that an unforced call compares.
        ApplyCurrentSchedule("Firestore update", true);
    } catch (const std::exception& error) {
        LogError("Trying to Update notifications from firestore");
        LogException(error);
    }
}

Task<NV_NotificationController::Pool> NV_NotificationController::ReadPoolFromFirestore() {
    Log("Populate notifications Pool from Firestore");
    const auto categories = co_await NV_FirestoreController::ProjectCollection(Notif_Categories_Root).GetAll();

    Pool pool;
    for (const Backend::DocumentSnapshot& category : categories) {
        const std::string path = Concat(Notif_Categories_Root, '/', category.Id(), '/', Notifications_subcollection);
        // One query per category, each awaited in turn. An exception from any of them drops the
        // whole read, so the pool is never replaced by a partial one.
        const auto active = co_await NV_FirestoreController::ProjectCollection(path).GetWhereEqualTo("active", true);
        for (const Backend::DocumentSnapshot& document : active) pool.push_back(TemplateOf(category, document));
    }
    if (pool.empty()) Log(categories.empty() ? "Firestore categories empty" : "Firestore category pool is empty");
    co_return pool;
}

bool NV_NotificationController::SetPool(Pool pool) {
    // Memory comes first: if saving fails, the new pool is still used for this session.
    notificationsPool = std::move(pool);
    bool saved = false;
    Attempt([&] {
        notificationsPoolObjectFile.Save(notificationsPool);
        saved = true;
    });
    return saved;
}

}  // namespace Norvik::inline Notifications
