/*
 * Turns a schedule into dated, translated notifications. Plan walks the intervals with a running
 * day count, and for each one a random template of a fitting category is picked, translated and
 * given a delivery time. That count is passed by reference through every step, so a shift in one
 * notification moves all later ones. After the listed intervals, the last one is repeated up to a
 * remote limit.
 */
#include <algorithm>

#include "engagement/notifications/notification_controller.h"
#include "foundation/colors/color_palette.h"
#include "foundation/common/common.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "platform/core/strings.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline Notifications {

JSON_RECORD(NotificationInterval, daysAfter, categories)
JSON_RECORD(NotificationSchedule, intervals)

namespace {

using enum RCNorvikInternal;
using Segments = std::map<std::string, NotificationSchedule>;

/// Remote values are taken as they come, but no plan reaches further than this.
constexpr int MostDays = 3650;

/// A part of the day, in minutes.
struct Window {
    // Minutes after midnight; the span is the room for a random offset, which keeps deliveries
    // from falling on the same minute.
    int start;
    int span;
};

Window WindowOf(NotificationPreference preference) {
    switch (preference) {
        case NotificationPreference::Morning: return {8 * 60 + 30, 120};
        case NotificationPreference::Midday: return {12 * 60, 90};
        case NotificationPreference::Evening: return {19 * 60, 120};
        default: return {14 * 60 + 30, 180};
    }
}

int RemoteInt(RCNorvikInternal key, int fallback) {
    return NV_RemoteConfigController::instance().GetRCValueForGeneric(key, fallback);
}

/// A first notification that would come too soon is put off by a day, and `days` with it.
DateTime CalculateDeliveryDateTime(bool isFirstInterval, int& days, NotificationPreference preference) {
    // Say it is 22:00 on Monday, days is 1, the preference is Morning and the random offset 15.
    // Delivery would be Tuesday 8:45, only 10.75 hours away and under the default minimum of 12,
    // so it moves to Wednesday and days becomes 2. At 20:00 it would be 12.75 hours away and stay.
    const DateTime now = DateTime::Now();
    const Window window = WindowOf(preference);
    DateTime delivery = now.Date().AddDays(days).AddMinutes(window.start + Random::Range(0, window.span));
    if (isFirstInterval && (delivery - now).TotalHours() < RemoteInt(RCNV_NOTIF_MIN_HOURS_INTERVAL, 12)) {
        delivery = delivery.AddDays(1);
        ++days;
    }
    // Days become minutes, so that a developer can watch a whole schedule.
    return DebugManager::IsDebugActive() ? now.AddMinutes(days) : delivery;
}

std::string TranslateNotificationText(std::string_view source) {
    const std::string& name = NV_GameSettings::gameName();
    const std::string kind = NV_LocalizationController::GetString(NV_ProjectSettings::gameSettings().gameTypeKey);
    std::string text = Trim(source);
    // Only texts with these prefixes are localization keys; any other is used literally. In both,
    // {0} stands for the game's name and {1} for its kind.
    if (text.starts_with("GM_") || text.starts_with("NV_"))
        text = NV_LocalizationController::GetString(text, name, kind);
    try {
        // If this throws, the assignment has not happened and text keeps its unformatted form.
        text = Format(text, name, kind);
    } catch (const FormatError& error) {
        Debug::LogWarningFormat("A notification's text is used unformatted: {0}", error.what());
    }
    return Common::ReplaceLocalKeywords(text);
}

}  // namespace

std::vector<std::string> NotificationInterval::categoriesArray() const {
    return Split(categories, ',');
}

NotificationSchedule NV_NotificationController::GetSchedule(HYQ_Lifecycle lifecycle) {
    const std::string segment(NameOf(lifecycle));
    const auto remote = NV_RemoteConfigController::instance().GetRCValueForObject<Segments>(RCNV_NOTIF_SEGMENTS);
    if (remote.contains(segment)) return remote.at(segment);
    // A segment missing here as well makes at() throw. ApplyCurrentSchedule catches that, but a
    // direct caller has to be ready for it.
    return FromJson<Segments>(ParseJson(TextOf(RCNV_NOTIF_SEGMENTS))).at(segment);
}

PendingNotifications NV_NotificationController::Plan(const NotificationSchedule& schedule,
                                                     NotificationPreference preference) const {
    // The schedule must have at least one interval, or back() below is undefined; ApplySchedule
    // cancels instead of planning when there is none.
    PendingNotifications plan;
    int days = 0;
    const auto add = [&](const NotificationInterval& interval, bool isFirst) {
        // Counts what has been planned so far, so an interval without a fitting template leaves no
        // gap in the positions.
        const int position = static_cast<int>(plan.size());
        auto pending = GetPendingNotificationFromInterval(interval, isFirst, days, position, preference);
        if (pending) plan.push_back(std::move(*pending));
    };
    for (const NotificationInterval& interval : schedule.intervals) add(interval, &interval == &schedule.intervals[0]);

    const NotificationInterval& last = schedule.intervals.back();
    // With a limit of 90, days at 14 and a last interval of 30, repeats fall on days 44 and 74;
    // then 30 exceeds the remaining 16 and the loop ends. Requiring a positive daysAfter
    // guarantees progress, and subtracting from the limit avoids overflow from a huge remote
    // value.
    const int limit = std::clamp(RemoteInt(RCNV_NOTIF_REPEAT_LAST_INTERVAL_LIMIT, 90), 0, MostDays);
    while (last.daysAfter > 0 && last.daysAfter <= limit - days) add(last, false);
    return plan;
}

std::optional<PendingNotification> NV_NotificationController::GetPendingNotificationFromInterval(
    const NotificationInterval& interval, bool isFirstInterval, int& days, int position,
    NotificationPreference preference) const {
    // Added before picking, so a skipped interval still takes up its days and the repeat loop ends
    // even with an empty pool.
    days += std::clamp(interval.daysAfter, -MostDays, MostDays);
    std::optional<NV_NotificationTemplate> picked = PickRandomNotification(interval);
    if (!picked) return std::nullopt;

    // The pick is a copy, so the pool keeps its untranslated texts for the next plan.
    for (std::string* text : {&picked->title, &picked->subtitle, &picked->body}) {
        *text = TranslateNotificationText(*text);
    }
    // Has to precede the lines that fill data, because it may raise days.
    const DateTime delivery = CalculateDeliveryDateTime(isFirstInterval, days, preference);
    picked->data.scheduledAtUTC = delivery.ToUtc();
    picked->data.daysAfter = days;
    picked->data.schedulePosition = position;
    const Color primary = NV_ColorPalette::OfGame().GetColor(NV_Color::primary);
    return notificationScheduler->ConvertToPendingNotification(*picked, primary, delivery);
}

std::optional<NV_NotificationTemplate> NV_NotificationController::PickRandomNotification(
    const NotificationInterval& interval) const {
    const std::vector<std::string> categories = interval.categoriesArray();
    std::vector<const NV_NotificationTemplate*> fitting;
    for (const NV_NotificationTemplate& candidate : notificationsPool) {
        if (std::ranges::count(categories, candidate.categoryID) > 0) fitting.push_back(&candidate);
    }
    if (!fitting.empty()) return *Random::Pick(fitting);

    LogException(std::runtime_error("Notifications pool is empty: " + Join(categories, ", ")));
    return std::nullopt;
}

}  // namespace Norvik::inline Notifications
