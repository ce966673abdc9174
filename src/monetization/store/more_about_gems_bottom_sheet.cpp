#include "monetization/store/more_about_gems_bottom_sheet.h"

#include "foundation/settings/game_settings.h"
#include "ui/views/views.h"
#include "ui/widgets/card.h"

namespace Norvik::inline Stores {

void NV_MoreAboutGemsBottomSheet::Prompt() {
    for (const NV_CardItem& item : NV_GameSettings::moreAboutGems()) {
        Spawn(moreAboutGemsCardsParent, ExpandableCardView)->Init(item);
    }
    bottomSheet->Show();
}

View MoreAboutGemsView(NV_MoreAboutGemsBottomSheet& about) {
    return Sheet(about.bottomSheet,
                 {.screen = ScreenType::MORE_ABOUT_GEMS,
                  .title = "NV_MoreAboutGems_MainTitle",
                  .type = SheetType::FULLSCREEN,
                  .maxWidth = Frame::WideSheetWidth},
                 Grid({.gap = Space::M, .minCellWidth = 320}).Bind(about.moreAboutGemsCardsParent))
        .Name("AboutGems");
}

}  // namespace Norvik::inline Stores
