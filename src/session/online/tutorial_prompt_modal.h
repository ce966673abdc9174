#pragma once

#include "session/home/home_entries.h"
#include "ui/localization/localized_button.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

/// The way into every online game: it explains the mode, takes the fee and launches the game.
class NV_OnlineMultiplayerTutorialPromptModal final : public NV_ModalWindowBottomSheet {
public:
    void Prompt(const MainMenuGameButton& button);

    Ref<LocalizedButton> btnPlay;
    Ref<LocalizedText> Subtitle;
    Ref<LocalizedText> Text;
    Ref<Object> GemPriceObject;
    Ref<Platform::Text> GemPriceText;
    Ref<Object> lockImage;

private:
    void OnConnectionLost() const { SetConnected(false); }
    void OnConnectionRestored() const { SetConnected(true); }
    void SetConnected(bool connected) const;
    void OnButtonStartClicked();
    void StartMultiplayerGame(int gemsCharged) const;

    int gemCost = 0;
    MainMenuGameButton gameButton;
};

View OnlineIntroView(NV_OnlineMultiplayerTutorialPromptModal& intro);

}  // namespace Norvik
