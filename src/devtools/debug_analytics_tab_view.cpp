#include "devtools/console_view.h"
#include "devtools/debug_analytics_tab.h"
#include "ui/views/views.h"

namespace Norvik {

View DebugAnalyticsTabView(DebugAnalyticsTab& tab) {
    tab.titleKey = "NV_Debug_Tab_Analytics";
    return Column({.padding = {Space::M, Space::Gutter, Space::Gutter, Space::Gutter}, .gap = Space::M},
                  Row({.gap = Space::M},
                      TitleAndNote(Localized(Type::Caption, "NV_Debug_Segments"),
                                   Label(Type::Strong).Name("Segments").OneLine().Bind(tab.txtSegment)),
                      PillButton("Personas", "NV_Debug_Personas").Bind(tab.btnShowPersonnas)),
                  ConsoleView("AnalyticsText", tab.txtLog, Palette::Outline));
}

}  // namespace Norvik
