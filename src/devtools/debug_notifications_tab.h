#pragma once

#include "engagement/notifications/notification_scheduler.h"
#include "platform/widgets/long_text.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// Every schedule of reminders that was applied in this run.
class DebugNotificationsTab final : public OverlayTab {
public:
    void OnNotificationsScheduled(const PendingNotifications& pending, const std::string& reason);
    void OnClearLogClicked() { txt->SetText({}); }
    static void OnApplyScheduleClicked();

    Ref<LongText> txt;
    Ref<Button> btnClear;
    Ref<Button> btnApply;

private:
    void OnCreated() override;
};

View DebugNotificationsTabView(DebugNotificationsTab& tab);

}  // namespace Norvik
