#include "devtools/debug_general_info_tab.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

View Reading(std::string name, Ref<Text>& text) {
    return Label(Type::Note.In(Palette::Ink)).Name(std::move(name)).Bind(text);
}

template <class... Parts>
View Section(const char* titleKey, Parts&&... parts) {
    return OnCard(Column({.padding = Space::L, .gap = Space::S}, Localized(Type::Heading, titleKey),
                         std::forward<Parts>(parts)...));
}

View Action(std::string name, const char* key, Ref<Button>& button) {
    return PillButton(std::move(name), key, ButtonStyle::Secondary).Bind(button);
}

}  // namespace

View DebugGeneralInfoTabView(DebugGeneralInfoTab& tab, Ref<Text>& txtInfo) {
    constexpr float NarrowestSection = 320;
    tab.titleKey = "NV_Debug_Tab_General";
    return TabPage(
        Grid({.gap = Space::M, .minCellWidth = NarrowestSection},
             Section("NV_Debug_Player", Reading("PlayerInfo", txtInfo), Spacer(),
                     Action("ToggleDebugCanvas", "NV_Debug_ToggleCanvas", tab.btnDebugCanvas)),
             Section("NV_Debug_Ids", Reading("Ids", tab.txtIds), Spacer(),
                     Row({.gap = Space::S},
                         Action("ShareInstanceId", "NV_Debug_ShareInstanceId", tab.btnShareFirebaseInstanceID).Flex(),
                         Action("IdfaStatus", "NV_Debug_Idfa", tab.btnIDFAStatus).With<Button>([](Button& button) {
                             button.SetInteractable(false);
                         }))),
             Section("NV_Debug_Versions", Reading("Versions", tab.txtVersions)),
             Section("NV_Debug_Screen", Reading("EngineMetrics", tab.txtEngineMetrics),
                     Reading("Metrics", tab.txtMetrics))));
}

}  // namespace Norvik
