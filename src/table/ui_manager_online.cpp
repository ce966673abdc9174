#include "session/menu/top_menu_bar.h"
#include "session/online/online_multiplayer_controller.h"
#include "table/scene/table_layout.h"
#include "table/the_dealer.h"
#include "table/ui_manager.h"

using namespace Norvik;

namespace {

void MoveTo(Button& button, const Button& other) {
    button.GetObject().SetAnchoredPosition(other.GetObject().AnchoredPosition());
}

/// An online game is never continued, so whoever left it now would go without its prize.
bool IsPrizeOutstanding() {
    return TheDealer().scoreCalculator().CheckIfGameEnded() && !TheDealer().HasGameEnded();
}

}  // namespace

void UIManager::PrepareOnlineGame() {
    // The bars lie under the cards, and give way to the melds screen as the power-ups do.
    NV_OnlineMultiplayerController::instance().overlayParent = cheatBtns->GetObject();

    // The buttons beside it close the gap.
    menuButton->SetActive(false);
    if (TableLayout::Current().isTablet) MoveTo(*scoreSheetButton, *customizeButton);
    MoveTo(*customizeButton, *menuButton);

    if (const auto topBar = TopMenuBar::instance()) {
        topBar->SetHomeButtonListener([quit = Guarded([this] { QuitGame(); })] {
            if (!IsPrizeOutstanding()) NV_OnlineMultiplayerController::instance().RequestBackToHome(quit);
        });
    }
}
