/*
 * Builds the dialog canvas and fills the controller's references while doing so. Shelf makes the
 * empty full-size layers under which the requests later spawn their windows, so between shelves
 * the layer numbers, not the order of opening, decide what covers what.
 */
#include "devtools/developer_overlay_view.h"
#include "foundation/logging/debug_manager.h"
#include "monetization/promotion/cross_promotion_banner_controller.h"
#include "monetization/promotion/cross_promotion_mrec_controller.h"
#include "session/menu/top_menu_bar.h"
#include "session/settings/bottom_sheet_game_options.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/loading/loading_prompt_controller.h"
#include "ui/views/views.h"
#include "ui/widgets/ripple_effect_controller.h"

namespace Norvik::inline UI {
namespace {

// A larger layer number lies further in front, so a window on the confirmation shelf (1700) covers
// one on the bottom-sheet shelf (1400).
View Shelf(int layer) {
    return View().Fill().Layer(layer);
}

}  // namespace

View DialogCanvasView(DialogCanvasController& dialogs) {
    // The settings requests spawn through this pointer, which is null by default, so it must be
    // set before the first of them.
    dialogs.gameSettingsPromptTemplate = GameOptionsView;
    return ScaledCanvas(Layers::TopBar, TopMenuBarView(dialogs.topMenu),
                        Shelf(Layers::GameSettings).Bind(dialogs.gameSettingsParent),
                        Shelf(Layers::OnlineModal).Bind(dialogs.onlineModalParent),
                        Shelf(Layers::CustomizationStore).Bind(dialogs.customizationStoreParent),
                        Shelf(Layers::FloatingStore).Bind(dialogs.floatingStoreParent),
                        Shelf(Layers::BottomSheets).Bind(dialogs.bottomSheetsParent),
                        Shelf(Layers::CCPANotice).Bind(dialogs.CCPANoticeParent),
                        Template(DeveloperOverlayView).Bind(dialogs.debugController),
                        Shelf(Layers::Confirmation).Bind(dialogs.confirmationParent),
                        Template(LoadingPromptView).Layer(Layers::WaitSpinner).Bind(dialogs.playfabLoadingPrompt),
                        Template(BannerPromotionsView), Template(MrecPromotionsView), Template(RippleEffectView))
        .Name("Dialogs");
}

}  // namespace Norvik::inline UI
