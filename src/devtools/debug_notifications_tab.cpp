#include "devtools/debug_notifications_tab.h"

#include "engagement/notifications/notification_controller.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

std::string LineOf(const INVNotification& notification) {
    return Format("[{0:dd/MM HH:mm}]: <b>{1}:</b> [{2}], {3} || {4}\n", notification.DeliveryTime,
                  EscapeRichText(notification.title), EscapeRichText(notification.subtitle),
                  EscapeRichText(notification.body), notification.id);
}

}  // namespace

void DebugNotificationsTab::OnCreated() {
    btnClear->onClick.Add(*this, &DebugNotificationsTab::OnClearLogClicked);
    btnApply->onClick.Add(*this, OnApplyScheduleClicked);
}

void DebugNotificationsTab::OnNotificationsScheduled(const PendingNotifications& pending, const std::string& reason) {
    txt->Append(Format("<color=\"green\">[{0}] Applying schedule for <b>{1}</b>, on <b>{2}</b></color>\n", reason,
                       UserData::userStats().playerLifecycle(),
                       UserData::preferences().notificationSettings.notificationPreference));
    if (pending.empty()) txt->Append("<color=\"red\">CLEARED</color>\n");
    for (const PendingNotification& entry : pending) txt->Append(LineOf(*entry.Notification));
}

void DebugNotificationsTab::OnApplyScheduleClicked() {
    NV_NotificationController::instance().ApplyCurrentSchedule("Debug tab", false);
}

}  // namespace Norvik
