#pragma once

#include "platform/widgets/view.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik {

struct MainMenuGameButton;

inline namespace UI {

/// Welcomes a new player and starts the game mode they pick. The buttons are named "FirstGame0", "FirstGame1", ...
class NV_FirstGamePopup final : public Component {
public:
    void Prompt(const std::vector<MainMenuGameButton>& gameButtons);

    Ref<NV_ModalWindowPopup> popup;
    Ref<Object> layoutsParent;

private:
    void Choose(const MainMenuGameButton& gameButton);
};

View FirstGamePopupView(NV_FirstGamePopup& welcome);

}  // namespace UI
}  // namespace Norvik
