#include "table/ui_manager.h"

#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/states/main_states.h"
#include "foundation/states/state_manager.h"
#include "game/game.h"
#include "platform/core/json.h"
#include "session/menu/top_menu_bar.h"
#include "session/norvik_adapter.h"
#include "table/cards/ui_card.h"
#include "table/effects/fade_ui_elements.h"
#include "table/hands/ui_player.h"
#include "table/history/history_popup.h"
#include "table/melds/ui_melds_screen.h"
#include "table/scene/turn_prompt.h"
#include "table/scores/ui_end_round_score_popup.h"
#include "table/scores/ui_restart_popup.h"
#include "table/scores/ui_score_bar.h"
#include "table/the_dealer.h"
#include "ui/bundles/audio_clip_ab.h"
#include "ui/dialogs/dialog_canvas_controller.h"

using namespace Norvik;

namespace {

/// The card that the pile holds beneath the given one, or null.
CardPtr CardBeneath(const Cards& pile, const CardPtr& card) {
    const auto place = std::ranges::find(pile, card);
    return place == pile.end() || place == pile.begin() ? nullptr : *std::prev(place);
}

void ShowInFrame(Text& label, int figure, bool active) {
    label.SetText(active ? std::to_string(figure) : "");
    label.GetObject().Parent()->SetActive(active);
}

}  // namespace

void UIManager::OnCreated() {
    if (const auto topBar = TopMenuBar::instance()) topBar->SetHomeButtonListener(Guarded([this] { QuitGame(); }));
    gameScorePopUp->OnExpandedComplete.Add(*this, [this](bool expanded) {
        if (!expanded) gameScorePopUp->Hide();
    });
    InitializeVarsForAnimations();
    ListenToControls();
}

void UIManager::InitializeVarsForAnimations() {
    animations = NV_RemoteConfigController::instance().GetRCValueForObject<AnimationsSpeedValues>(
        RCGameKeys::RCG_Animation_Variables);
}

void UIManager::FadeIn() {
    fadeElements->FadeIn();
}

void UIManager::InitializePlayersCards() {
    for (const Seat seat : bothSeats) uiPlayers[seat]->InitializePlayerCards();
}

void UIManager::InitializePlayerHandButtons(std::function<void(CardPtr)> onCardChosen) {
    onClickCardCallback = std::move(onCardChosen);
    uiPlayers.user->InitializePlayerHandButtons(doubleTap, std::bind_front(&UIManager::OnClickCard, this));
}

void UIManager::SetDoubleTap() {
    doubleTap = NorvikAdapter::GetBool("DoubleTap");
}

void UIManager::OnClickDoubleTap() {
    SetDoubleTap();
    DeselectCard();
    uiPlayers.user->SetDoubleTap(doubleTap);
    if (uiState == State::throwCard && !raycastBlocker->IsActiveSelf()) ShowPrompt();
}

void UIManager::RemainingCardsInDeck(int count, bool active) {
    ShowInFrame(*remainingDeckCardsText, count, active);
}

void UIManager::UpdateDeadwood(int deadwood, Seat seat, bool active) {
    if (seat == Seat::User) ShowInFrame(*deadwoodTextP1, deadwood, active);
}

void UIManager::PlayCardOnTable(const CardPtr& card) {
    if (card && std::exchange(isUpcardDue, false)) return TurnUpcard(card);
    // A draw or an undo uncovers the card beneath too, which the pile may no longer hold.
    ShowPile(card, CardBeneath(TheDealer().PlayedCards(), card));
}

void UIManager::LayCardOnPile(const CardPtr& card) {
    // The engine may put the card back only once it has landed, as an undo does.
    ShowPile(card, cardsOnTable->ShownCard());
}

void UIManager::ShowPile(const CardPtr& top, const CardPtr& beneath) {
    cardsOnTable->ShowCard(top);
    UpdatePreviousPlayedCard(top ? beneath : nullptr);
}

void UIManager::UpdatePreviousPlayedCard(const CardPtr& card) {
    discardPileSecondCard->ShowCard(card);
}

void UIManager::UpdatePlayersHand(const Cards& hand, Seat seat) {
    uiPlayers[seat]->UpdateHand(hand);
}

void UIManager::UpdateScores(int user, int opponent) {
    scoreBar->UpdateScores(user, opponent);
}

void UIManager::UpdatePlayerPlaying(Seat /*seat*/) {
    for (const auto& picture : {deckTopImage, deckSecondImage, deckThirdImage, deckFourthImage}) {
        picture->Set(uiPlayers.user->cardBackgroundAddress);
    }
}

void UIManager::ShowWhoIfPlaying(std::optional<Seat> seat) {
    for (const Seat each : bothSeats) uiPlayers[each]->ShowMyTurnUIFeedback(each == seat);
    if (seat == Seat::Opponent) prompt->Show("GM_Table_Prompt_Opponent", Seat::Opponent);
}

void UIManager::ShowAIPassedBanner() {
    opponentPassedBanner->SetActive(true);
}

void UIManager::ShowAIKnockedBanner() {
    opponentKnockedBanner->SetActive(true);
    PlaySound(SoundEffect::Knock);
}

void UIManager::RefillPlayerHands() {
    for (const Seat seat : bothSeats) uiPlayers[seat]->RefillHand();
}

void UIManager::UnColorAllPlayerCards(Seat seat) {
    uiPlayers[seat]->HideMeldColorOfAllCards();
}

void UIManager::ShowMeldsCombinationScreen(Showdown showdown) {
    BlockInteractions(true);
    SetUserHandInteractable(false);
    UpdateDeadwood(0, Seat::User, false);
    gameScorePopUp->Hide();
    restartPopUp->OnCloseClicked();
    meldsScreen->StartMeldsScreenAnimation(std::move(showdown));
}

void UIManager::ShowScorePopUp() {
    endOfRoundScorePopUp->Show();
}

void UIManager::ShowGameOverPopUp() {
    endOfGameScorePopUp->Show();
}

void UIManager::ShowTrickHistory() {
    trickHistoryPopUp->Prompt();
}

void UIManager::ShowMenu() {
    DialogCanvasController::RequestGameSettingsPrompt();
}

void UIManager::OnSettingsClicked() {
    DialogCanvasController::RequestCustomizationPrompt();
}

void UIManager::OnRestartCheatBtnClicked() {
    restartPopUp->Show();
}

void UIManager::OnGameScoreSheetBtnClicked() {
    gameScorePopUp->Show();
    gameScorePopUp->SetExpanded(true);
}

void UIManager::QuitGame() {
    Game& game = Game::Manager();
    Dealer& dealer = game.dealer;
    dealer.SaveCurrentState();
    if (!dealer.scoreCalculator().CheckIfGameEnded()) {
        NorvikAdapter::instance().OnGameAborted(game.GameTypeName(), dealer.lastRound(), dealer.playerScore());
    }
    StateManager::instance().SetState<HomeState>();
}
