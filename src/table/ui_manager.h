#pragma once

#include <vector>

#include "game/table.h"
#include "table/cards/animations_speed_values.h"
#include "table/cards/card_place.h"
#include "ui/bundles/image_ab.h"

class ChangeLayersForDragging;
class FadeUIElements;
class HistoryPopUP;
class TurnPrompt;
class UIAnalyticScorePopUp;
class UICard;
class UICardButton;
class UIDeck;
class UIDiscardCardsPile;
class UIEndOfGameScorePopUp;
class UIEndRoundScorePopUp;
class UIMeldsScreen;
class UIPlayer;
class UIRestartPopUp;
class UIScoreBar;

/// The table screen: turns the engine's calls into changes of its views, and the user's taps into moves. It sits on
/// the root of the table, so every part of that finds it with `GetInParents`.
class UIManager final : public Component, public ITable {
public:
    using State = Enumerations::eGameFlowState;

    // ui_manager.cpp: setting up, what lies on the table, and the screens over it.
    void FadeIn() override;
    void InitializePlayersCards() override;
    void InitializePlayerHandButtons(std::function<void(CardPtr)> onCardChosen) override;
    void SetDoubleTap() override;
    void OnClickDoubleTap() override;
    const TurnDelays& Delays() const override { return animations; }

    void RemainingCardsInDeck(int count, bool active) override;
    void PlayCardOnTable(const CardPtr& card) override;
    /// A flight has ended on the discard pile, over the card that was on top.
    void LayCardOnPile(const CardPtr& card);
    void UpdatePreviousPlayedCard(const CardPtr& card) override;
    void UpdatePlayersHand(const Cards& hand, Seat seat) override;
    void UpdateDeadwood(int deadwood, Seat seat, bool active) override;
    void UpdateScores(int user, int opponent) override;
    void UpdatePlayerPlaying(Seat seat) override;
    void ShowWhoIfPlaying(std::optional<Seat> seat) override;
    void ShowAIPassedBanner() override;
    void ShowAIKnockedBanner() override;
    void RefillPlayerHands();
    void UnColorAllPlayerCards(Seat seat);

    void ShowMeldsCombinationScreen(Showdown showdown) override;
    void ShowScorePopUp() override;
    void ShowGameOverPopUp() override;
    void ShowTrickHistory() override;
    void ShowMenu();
    void OnSettingsClicked();
    void OnRestartCheatBtnClicked();
    void OnGameScoreSheetBtnClicked();
    void QuitGame();
    /// Makes room for the timer bars, takes the game settings away, and has Home ask before it forfeits the game.
    void PrepareOnlineGame();

    // ui_manager_controls.cpp: what the user may do, and doing it.
    State ui_State() const override { return uiState; }
    /// Whether the next step is a move of the user's.
    bool AwaitsMove() const;
    void ChangeUIState(State state) override;
    void BlockInteractions(bool stop) override;
    void DeactivateButtons() override;
    void SetUserHandInteractable(bool on);
    void HintRequired() override;
    void HighlightActionToTake();

    void DeckButtonClicked();
    void PlayedCardButtonClicked();
    void PassButtonClicked();
    void KnockedButtonClicked();
    void OnClickCard(CardPtr card);
    void SelectCard(UICardButton& view);
    void DeselectCard();
    void PlaySelectedCard();

    // ui_manager_animations.cpp and ui_manager_undo.cpp: the flights of the cards.
    void DealAnimation(const Cards& playerHand, const Cards& opponentHand, Callback callback) override;
    void ArrangeCardsAnimation(const Cards& hand, Seat seat, Callback callback) override;
    void DealCardFromDeckAnimation(const Cards& hand, const CardPtr& card, Seat seat) override;
    void DealCardFromDiscardAnimation(const Cards& hand, const CardPtr& card, Seat seat,
                                      Callback onCreateCard) override;
    void RemoveOrRecoverCardFromPlayer(const CardPtr& card, Callback callback, Seat seat) override;
    void ReshuffleAnimation(Callback callback) override;
    void UndoMoveAnimation(Callback callback, const Moves& history) override;

    CardPlace StockPlace() const { return CardPlace::Of(*deckRect); }
    CardPlace DiscardPlace() const { return CardPlace::Of(*discardCardsRect); }

    AnimationsSpeedValues animations;
    /// By meld id.
    std::vector<Color> meldColors;

    PerSeat<Ref<UIPlayer>> uiPlayers;
    /// Carries a card from one pile to the other.
    Ref<UICardButton> uiCardTool;

    Ref<UIDeck> deckButton;
    Ref<UIDiscardCardsPile> cardOnTableButton;
    /// Where the piles rest, even while they are dragged.
    Ref<Object> deckRect, discardCardsRect;
    Ref<Norvik::ImageAB> deckTopImage, deckSecondImage, deckThirdImage, deckFourthImage;
    Ref<UICard> cardsOnTable, discardPileSecondCard;
    Ref<ChangeLayersForDragging> changeLayersForDragging;

    Ref<Button> passButton, knockButton, ginButton, bigGinButton, playSelectedButton;
    Ref<Button> menuButton, customizeButton, scoreSheetButton;
    /// Taps on these are answered by showing what may be done.
    std::vector<Ref<TapTarget>> guides;
    Ref<Button> undoMoveBtn, hintButton, historyBtn, reshuffleBtn, restartRoundButton;
    /// The marks of the hints.
    Ref<Object> passOutline, knockOutline, deckOutline, tableCardOutline;

    /// Each label's parent is its frame.
    Ref<Text> deadwoodTextP1, remainingDeckCardsText;
    Ref<TurnPrompt> prompt;
    Ref<Object> opponentPassedBanner, opponentKnockedBanner;

    /// What the melds screen fades out: the piles, the power-ups with the tools and avatars, and the stock counter.
    Ref<AlphaGroup> decks, cheatBtns, pileCounter;
    Ref<FadeUIElements> fadeElements;
    Ref<Object> raycastBlocker;

    Ref<UIScoreBar> scoreBar;
    Ref<UIMeldsScreen> meldsScreen;
    Ref<HistoryPopUP> trickHistoryPopUp;
    Ref<UIRestartPopUp> restartPopUp;
    Ref<UIAnalyticScorePopUp> gameScorePopUp;
    Ref<UIEndRoundScorePopUp> endOfRoundScorePopUp;
    Ref<UIEndOfGameScorePopUp> endOfGameScorePopUp;

private:
    void ShowPile(const CardPtr& top, const CardPtr& beneath);
    void OnCreated() override;
    void InitializeVarsForAnimations();

    void ListenToControls();
    void ShowPowerUps();
    void ShowPrompt();
    void KnockButtonAvailable(bool available);
    void Highlight(Enumerations::eHint hint, const CardPtr& card = nullptr);
    void UnHighlightAllGuides();
    void SwitchPilesOff();

    /// Every flight begins so: the finger is kept out, and no card stays lifted or marked.
    void BeginAnimation(CardAnimation kind);
    Task<> DealAnimationEnumerator(Cards playerHand, Cards opponentHand, Callback callback);
    void TurnUpcard(const CardPtr& card);
    void CarryCard(const CardPtr& card, const CardPlace& from, const CardPlace& to, Callback onArrival);
    void FlyDrawnCard(Seat seat);
    void AwaitDiscard();

    Task<> UndoMoves(Callback callback, Moves history);
    Task<> UndoEnemyMove(Move target, CardPtr uncovered);
    void UndoPlayerMove(const Move& target, const CardPtr& uncovered, Callback then);
    void Step2UndoAnimation(const Moves& history, Callback callback);
    /// These two take a discard back into the opponent's hand and into the user's.
    void ReturnCardToDiscardAnimationUndo(const CardPtr& card, const CardPtr& uncovered);
    void DealCardFromDiscardUndoAnimation(const CardPtr& card, const CardPtr& uncovered, Callback then);
    void DealCardFromDiscardUndoAnimationEnd(const Callback& then);
    void TakeDiscardBack(UIPlayer& hand, const CardPtr& card, const CardPtr& uncovered);
    void UndoDraw(UIPlayer& hand, const Move& target, Callback then);
    void EndUndoAnimation(const Callback& callback);

    State uiState = State::pass;
    bool doubleTap = false;
    /// The next card for the discard pile is the upcard, which comes from the stock.
    bool isUpcardDue = false;
    std::function<void(CardPtr)> onClickCardCallback;
};
