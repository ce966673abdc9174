#include "game/game.h"
#include "platform/core/enum_names.h"
#include "table/dragging/change_layers_for_dragging.h"
#include "table/hands/ui_player.h"
#include "table/piles/ui_piles.h"
#include "table/scene/turn_prompt.h"
#include "table/the_dealer.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"

using Enumerations::eHint;

void UIManager::ListenToControls() {
    passButton->onClick.Add(*this, &UIManager::PassButtonClicked);
    for (const auto& button : {knockButton, ginButton, bigGinButton}) {
        button->onClick.Add(*this, &UIManager::KnockedButtonClicked);
    }
    playSelectedButton->onClick.Add(*this, &UIManager::PlaySelectedCard);
    for (const auto& guide : guides) {
        guide->onTap.Add(*this, &UIManager::HighlightActionToTake);
        guide->onTap.Add(*this, &UIManager::DeselectCard);
    }

    undoMoveBtn->onClick.Add(*this, [] { Game::Manager().UndoMove(); });
    hintButton->onClick.Add(*this, [] { Game::Manager().AskForHint(); });
    historyBtn->onClick.Add(*this, [] { Game::Manager().TrickHistory(); });
    reshuffleBtn->onClick.Add(*this, [] { Game::Manager().Reshuffle(); });
    restartRoundButton->onClick.Add(*this, &UIManager::OnRestartCheatBtnClicked);

    menuButton->onClick.Add(*this, &UIManager::ShowMenu);
    customizeButton->onClick.Add(*this, &UIManager::OnSettingsClicked);
    scoreSheetButton->onClick.Add(*this, &UIManager::OnGameScoreSheetBtnClicked);
}

bool UIManager::AwaitsMove() const {
    if (raycastBlocker->IsActiveSelf()) return false;
    return uiState == State::throwCard || deckButton->button->IsInteractable() || passButton->IsRunning();
}

void UIManager::ChangeUIState(State state) {
    uiState = state;
    const bool isDiscarding = state == State::throwCard;
    if (!isDiscarding) DeselectCard();

    deckButton->SetInteractable(state == State::getCard);
    cardOnTableButton->SetInteractable(state == State::pass ||
                                       (state == State::getCard && TheDealer().CanTakeTableCard()));
    passButton->SetActive(state == State::pass);
    SetUserHandInteractable(isDiscarding);
    KnockButtonAvailable(isDiscarding);
    ShowPowerUps();

    changeLayersForDragging->DeckAndDiscardOnTop(state == State::pass || state == State::getCard);
    changeLayersForDragging->IgnoreDiscardPile(isDiscarding);
    uiPlayers.user->ShowMyTurnUIFeedback(isDiscarding);
    ShowPrompt();
    UnHighlightAllGuides();
    if (Game::Manager().paidForHint) HintRequired();
}

void UIManager::ShowPowerUps() {
    const Dealer& dealer = TheDealer();
    const bool isUsersTurn = uiState != State::AIsTurn;
    undoMoveBtn->SetInteractable(dealer.CanUndo());
    historyBtn->SetInteractable(isUsersTurn && dealer.HasHistory());
    hintButton->SetInteractable(isUsersTurn && !Game::Manager().paidForHint);
    reshuffleBtn->SetActive(isUsersTurn && dealer.CanReshuffle());
    restartRoundButton->SetInteractable(isUsersTurn);
}

void UIManager::ShowPrompt() {
    const Dealer& dealer = TheDealer();
    switch (uiState) {
        case State::pass: return prompt->Show("GM_Table_Prompt_Upcard");
        case State::getCard:
            return prompt->Show(dealer.CanTakeTableCard() ? "GM_Table_Prompt_Draw" : "GM_Table_Prompt_DrawStock");
        case State::throwCard:
            if (const KnockKind kind = dealer.CheckIfPlayerCanKnock(Seat::User); kind != KnockKind::None) {
                return prompt->Show("GM_Table_Prompt_" + NameOf(kind));
            }
            return prompt->Show(doubleTap ? "GM_Table_Prompt_Select" : "GM_Table_Prompt_Discard");
        default: return prompt->Hide();
    }
}

void UIManager::KnockButtonAvailable(bool available) {
    const KnockKind kind = available ? TheDealer().CheckIfPlayerCanKnock(Seat::User) : KnockKind::None;
    knockButton->SetActive(kind == KnockKind::Knock);
    ginButton->SetActive(kind == KnockKind::Gin);
    bigGinButton->SetActive(kind == KnockKind::BigGin);
}

void UIManager::DeactivateButtons() {
    KnockButtonAvailable(false);
    passButton->SetActive(false);
    reshuffleBtn->SetActive(false);
}

void UIManager::BlockInteractions(bool stop) {
    raycastBlocker->SetActive(stop);
}

void UIManager::SetUserHandInteractable(bool on) {
    uiPlayers.user->SetUserHandInteractable(on);
}

void UIManager::HintRequired() {
    Player& user = TheDealer().ReturnPlayer(Seat::User);
    if (uiState == State::throwCard) {
        const CardPtr card = user.ChooseCardToThrowHint();
        Highlight(card ? eHint::throwCard : eHint::knock, card);
    } else if (uiState == State::getCard) {
        Highlight(user.GetDeckOrTableCardHint() ? eHint::getCardFromTable : eHint::getCardFromDeck);
    } else if (uiState == State::pass) {
        Highlight(user.PassOrGetTableCardHint() ? eHint::getCardFromTable : eHint::pass);
    }
    ShowPowerUps();
}

void UIManager::Highlight(eHint hint, const CardPtr& card) {
    switch (hint) {
        case eHint::pass: passOutline->SetActive(true); break;
        case eHint::getCardFromDeck: deckOutline->SetActive(true); break;
        case eHint::getCardFromTable: tableCardOutline->SetActive(true); break;
        case eHint::knock: knockOutline->SetActive(true); break;
        case eHint::throwCard: uiPlayers.user->OutlineCard(card); break;
    }
    prompt->Show("GM_Table_Hint_" + NameOf(hint));
}

void UIManager::UnHighlightAllGuides() {
    for (const auto& outline : {passOutline, deckOutline, tableCardOutline, knockOutline}) outline->SetActive(false);
    uiPlayers.user->HideOutlineCard();
}

void UIManager::HighlightActionToTake() {
    if (uiState == State::throwCard) return uiPlayers.user->Blink();
    for (const Ref<UIPile>& pile : {Ref<UIPile>(cardOnTableButton), Ref<UIPile>(deckButton)}) {
        if (pile->button->IsInteractable()) pile->Blink();
    }
}

void UIManager::SwitchPilesOff() {
    deckButton->SetInteractable(false);
    cardOnTableButton->SetInteractable(false);
    changeLayersForDragging->DeckAndDiscardOnTop(false);
    DeactivateButtons();
    prompt->Hide();
}

void UIManager::DeckButtonClicked() {
    SwitchPilesOff();
    TheDealer().DealCardToPlayer();
}

void UIManager::PlayedCardButtonClicked() {
    SwitchPilesOff();
    TheDealer().GivePlayedCardToPlayer();
}

void UIManager::PassButtonClicked() {
    TheDealer().PlayerPassed();
}

void UIManager::KnockedButtonClicked() {
    KnockButtonAvailable(false);
    DeselectCard();
    Norvik::PlaySound(Norvik::SoundEffect::Knock);
    TheDealer().ResolveTrick(Seat::User);
}

void UIManager::OnClickCard(CardPtr card) {
    if (uiState != State::throwCard) return;
    SetUserHandInteractable(false);
    KnockButtonAvailable(false);
    prompt->Hide();
    if (onClickCardCallback) onClickCardCallback(std::move(card));
}

void UIManager::SelectCard(UICardButton& view) {
    uiPlayers.user->DeselectCard();
    uiPlayers.user->SelectCard(view);
    playSelectedButton->SetActive(true);
}

void UIManager::DeselectCard() {
    uiPlayers.user->DeselectCard();
    playSelectedButton->SetActive(false);
}

void UIManager::PlaySelectedCard() {
    uiPlayers.user->PlaySelectedCard();
}
