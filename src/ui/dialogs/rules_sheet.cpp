/*
 * Spawns one expandable card for each rule in the game settings, then shows the sheet that holds
 * them.
 */
#include "ui/dialogs/rules_sheet.h"

#include "foundation/settings/game_settings.h"
#include "ui/views/views.h"
#include "ui/widgets/card.h"

namespace Norvik::inline UI {

// Cards are added without clearing earlier ones, so this is to be called once for each sheet.
void NV_RulesSheet::Prompt() {
    for (const NV_CardItem& item : NV_GameSettings::gameRules()) Spawn(ruleCardsParent, ExpandableCardView)->Init(item);
    bottomSheet->Show();
}

View RulesSheetView(NV_RulesSheet& rules) {
    return Sheet(rules.bottomSheet,
                 {.screen = ScreenType::RULES,
                  .title = "NV_MainMenu_Rules",
                  .type = SheetType::FULLSCREEN,
                  .maxWidth = Frame::WideSheetWidth},
                 Grid({.gap = Space::M, .minCellWidth = 320}).Bind(rules.ruleCardsParent));
}

}  // namespace Norvik::inline UI
