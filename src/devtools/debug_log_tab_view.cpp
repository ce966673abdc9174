#include "devtools/console_view.h"
#include "devtools/debug_log_tab.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View TestButton(std::string name, const char* key, Ref<Button>& button) {
    return PillButton(std::move(name), key, ButtonStyle::Secondary).Flex().Bind(button);
}

}  // namespace

View DebugLogTabView(DebugLogTab& tab) {
    tab.titleKey = "NV_Debug_Tab_Log";
    return Column({.padding = {Space::M, Space::Gutter, Space::Gutter, Space::Gutter}, .gap = Space::M},
                  Row({}, TextField("LogFilter", {.placeholderKey = "NV_Debug_Filter"}).Flex().Bind(tab.inputFilter),
                      Gap(Space::S), IconButton("ClearLog", "delete_outline").Bind(tab.btnClear),
                      IconButton("ExportLog", "save_alt").Bind(tab.btnExport),
                      IconButton("ShareLog", "share").Bind(tab.btnShare)),
                  ConsoleView("LogText", tab.txtLog, Palette::Outline),
                  Row({.gap = Space::S}, TestButton("CrashTest", "NV_Debug_CrashTest", tab.btnCrashTest),
                      TestButton("ErrorTest", "NV_Debug_ErrorTest", tab.btnExceptionTest),
                      TestButton("FreezeTest", "NV_Debug_FreezeTest", tab.btnANRTest))
                      .Name("Footer"));
}

}  // namespace Norvik
