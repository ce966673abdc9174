/*
 * Fills a popup with rows of buttons, one for each game mode, and starts the mode whose button is
 * tapped.
 */
#include "ui/dialogs/first_game_popup.h"

#include "foundation/settings/game_settings.h"
#include "session/home/home_entries.h"
#include "session/norvik_adapter.h"
#include "ui/views/views.h"

namespace Norvik::inline UI {
namespace {

constexpr std::size_t MostPerRow = 3;
constexpr float ButtonSpacing = 21;

// Needs a divisor above 0. For example, 7 by 3 gives 9 / 3 = 3.
std::size_t DivideRoundingUp(std::size_t count, std::size_t by) {
    return (count + by - 1) / by;
}

}  // namespace

void NV_FirstGamePopup::Prompt(const std::vector<MainMenuGameButton>& gameButtons) {
    popup->img->Set(NV_GameSettings::logoAddress());
    popup->ShowImage(true);
    popup->SetTitle(LocalizationKeyGroup("NV_FirstGamePopup_Title").With(NV_GameSettings::gameName()));

    const std::size_t count = gameButtons.size();
    Ref<Object> row;
    for (std::size_t i = 0; i < count; ++i) {
        // First the number of rows, then the buttons in each: 4 buttons need 2 rows and so go 2
        // and 2, not 3 and 1. This sits inside the loop, where count is at least 1, as a count of
        // 0 would divide by zero.
        const std::size_t perRow = DivideRoundingUp(count, DivideRoundingUp(count, MostPerRow));
        if (i % perRow == 0) {
            row = Spawn(layoutsParent, Row({.gap = ButtonSpacing}).Name(Format("HorizLayout_{0}", i / perRow + 1)));
        }
        const std::string label = count == 1 ? "NV_Generic_Button_Play" : gameButtons[i].textkeyMini;
        Spawn(row, PrimaryButton(Format("FirstGame{0}", i), label).Flex().Bind(popup->buttons));
        // The mode is copied into the handler, since the caller's list need not last as long as
        // the popup.
        popup->buttons.back()->onClick.Add(*this, [this, gameButton = gameButtons[i]] { Choose(gameButton); });
    }
    popup->Show();
}

void NV_FirstGamePopup::Choose(const MainMenuGameButton& gameButton) {
    // A tap that arrives once the popup is no longer open starts no game.
    if (!popup->IsOpen()) return;
    popup->Hide();
    NorvikAdapter::instance().StartNewGameWithModeFromButton(gameButton);
}

View FirstGamePopupView(NV_FirstGamePopup& welcome) {
    return Popup(welcome.popup, {.screen = ScreenType::FIRST_GAME}, Message("NV_FirstGamePopup_Body"),
                 Actions(Column({.gap = Space::M}).Bind(welcome.layoutsParent)));
}

}  // namespace Norvik::inline UI
