#include "session/online/tutorial_prompt_modal.h"

#include "foundation/online/online_manager.h"
#include "session/norvik_adapter.h"
#include "session/online/online_multiplayer_controller.h"

namespace Norvik {

void NV_OnlineMultiplayerTutorialPromptModal::Prompt(const MainMenuGameButton& button) {
    const auto& controller = NV_OnlineMultiplayerController::instance();
    gameButton = button;
    gemCost = controller.GemCost;
    GemPriceObject->SetActive(gemCost > 0);
    GemPriceText->SetText(Format("-{0}", gemCost));
    Subtitle->Set(NV_Localization_Key::NV_OnlineMultiplayer_TutorialModal_SubTitle, gemCost);
    Subtitle->GetObject().SetActive(gemCost > 0);  // a free entry has no fee to tell
    Text->Set(NV_Localization_Key::NV_OnlineMultiplayer_TutorialModal_Text, controller.TurnDuration());
    btnPlay->onClick.Replace(*this, &NV_OnlineMultiplayerTutorialPromptModal::OnButtonStartClicked);

    NV_OnlineManager& connection = NV_OnlineManager::instance();
    connection.Disconnected.Replace(*this, &NV_OnlineMultiplayerTutorialPromptModal::OnConnectionLost);
    connection.Reconnected.Replace(*this, &NV_OnlineMultiplayerTutorialPromptModal::OnConnectionRestored);
    SetConnected(connection.StableConnected());
    Show();
}

void NV_OnlineMultiplayerTutorialPromptModal::SetConnected(bool connected) const {
    btnPlay->SetInteractable(connected);
    lockImage->SetActive(!connected);
}

void NV_OnlineMultiplayerTutorialPromptModal::OnButtonStartClicked() {
    if (!IsOpen() || !NV_OnlineMultiplayerController::instance().PayEntryFee(gemCost)) return;
    const int charged = NorvikAdapter::GemEnabled() ? gemCost : 0;
    Hide();
    StartMultiplayerGame(charged);
}

void NV_OnlineMultiplayerTutorialPromptModal::StartMultiplayerGame(int gemsCharged) const {
    NorvikAdapter::instance().StartPaidOnlineGame(gameButton);
    NV_OnlineMultiplayerController::instance().StartOnlineMultiplayerGame(gemsCharged);
}

}  // namespace Norvik
