#include "devtools/developer_overlay_view.h"

#include "devtools/debug_analytics_tab.h"
#include "devtools/debug_general_info_tab.h"
#include "devtools/debug_log_tab.h"
#include "devtools/debug_notifications_tab.h"
#include "devtools/easter_egg.h"
#include "foundation/logging/debug_manager.h"
#include "ui/views/views.h"

namespace Norvik {

View DeveloperOverlayView(DebugManager& manager) {
    View sheet = TabbedSheet(manager.overlayTabbedSheet, "DEVELOPER_OVERLAY", "NV_Debug_Title",
                             Template(DebugLogTabView).Bind(manager.debugTab),
                             Template(DebugGeneralInfoTabView, manager.txtInfo).Bind(manager.generalTab),
                             Template(DebugAnalyticsTabView).Bind(manager.analyticsTab),
                             Template(DebugNotificationsTabView).Bind(manager.notificationsTab));
    return Group(Template(EasterEggView).Bind(manager.debugEasterEgg), Group(sheet.Name("DeveloperOverlay"))
                                                                           .Fill()
                                                                           .Layer(Layers::DeveloperOverlay)
                                                                           .Hidden()
                                                                           .Bind(manager.parent))
        .Fill();
}

}  // namespace Norvik
