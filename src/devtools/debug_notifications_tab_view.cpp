#include "devtools/console_view.h"
#include "devtools/debug_notifications_tab.h"
#include "ui/views/views.h"

namespace Norvik {

View DebugNotificationsTabView(DebugNotificationsTab& tab) {
    tab.titleKey = "NV_Debug_Tab_Notifications";
    return Column({.padding = {Space::M, Space::Gutter, Space::Gutter, Space::Gutter}, .gap = Space::M},
                  Row({}, PillButton("ApplySchedule", "NV_Debug_ApplySchedule").Bind(tab.btnApply), Spacer(),
                      IconButton("ClearSchedules", "delete_outline").Bind(tab.btnClear)),
                  ConsoleView("ScheduleText", tab.txt, Palette::OnFeltMuted));
}

}  // namespace Norvik
