#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/card.h"
#include "game/enumerations.h"
#include "game/meld.h"
#include "game/move.h"
#include "game/seat.h"

/// The dealer's pauses, in seconds.
struct TurnDelays {
    float playDelay = 0.3f;          ///< After a discard.
    float aiThrowsCardDelay = 0.5f;  ///< Between the opponent's draw and its discard.
    float wonDelay = 1;              ///< Between the opponent's draw and its knock.
    float meldScreenDelay = 1;
    float aiPassedDelay = 2.2f;
    float playerPassedDelay = 0.6f;
};

/// Both hands as they lie at the end of a round.
struct Showdown {
    PerSeat<CardSequences> runs;
    PerSeat<CardSets> sets;
    Cards loanedCards;  ///< Laid off: they are in the knocker's melds, and still in the defender's hand.
    PerSeat<Cards> hands;
    std::optional<Seat> knocker;  ///< None when the stock ran down.
};

/// All that the engine sees of the screen.
///
/// The hands have already changed when an animation is asked for, and may change again while it runs. An animation
/// calls its callback, which may be empty, once and never before it has returned.
class ITable {
public:
    using Callback = std::function<void()>;

    virtual ~ITable() = default;

    // Setting up.
    virtual void FadeIn() = 0;
    virtual void InitializePlayersCards() = 0;
    virtual void InitializePlayerHandButtons(std::function<void(CardPtr)> onCardChosen) = 0;
    virtual void SetDoubleTap() = 0;
    virtual void OnClickDoubleTap() = 0;
    virtual const TurnDelays& Delays() const = 0;

    // Controls.
    virtual Enumerations::eGameFlowState ui_State() const = 0;
    virtual void ChangeUIState(Enumerations::eGameFlowState state) = 0;
    virtual void BlockInteractions(bool stop) = 0;
    virtual void DeactivateButtons() = 0;

    // What lies on the table. A null card clears its picture.
    virtual void RemainingCardsInDeck(int count, bool active) = 0;
    virtual void PlayCardOnTable(const CardPtr& card) = 0;
    virtual void UpdatePreviousPlayedCard(const CardPtr& card) = 0;
    virtual void UpdatePlayersHand(const Cards& hand, Seat seat) = 0;
    virtual void UpdateDeadwood(int deadwood, Seat seat, bool active) = 0;
    virtual void UpdateScores(int user, int opponent) = 0;

    // Whose turn it is, and what the opponent does.
    virtual void UpdatePlayerPlaying(Seat seat) = 0;
    virtual void ShowWhoIfPlaying(std::optional<Seat> seat) = 0;
    virtual void ShowAIPassedBanner() = 0;
    virtual void ShowAIKnockedBanner() = 0;
    virtual void SetFirstPlayerToken(Seat /*seat*/) {}
    virtual void AITookAction(std::string_view /*text*/) {}

    // Animations.
    virtual void DealAnimation(const Cards& playerHand, const Cards& opponentHand, Callback callback) = 0;
    virtual void ArrangeCardsAnimation(const Cards& hand, Seat seat, Callback callback) = 0;
    /// The table enters `throwCard` by itself when a card drawn by the user has arrived.
    virtual void DealCardFromDeckAnimation(const Cards& hand, const CardPtr& card, Seat seat) = 0;
    /// The same; `onCreateCard` runs, at once if need be, when the card has left the pile.
    virtual void DealCardFromDiscardAnimation(const Cards& hand, const CardPtr& card, Seat seat,
                                              Callback onCreateCard) = 0;
    /// A discard.
    virtual void RemoveOrRecoverCardFromPlayer(const CardPtr& card, Callback callback, Seat seat) = 0;
    virtual void ReshuffleAnimation(Callback callback) = 0;
    /// Plays the last move backwards, and the user's before it if that was the opponent's. Where this takes back a
    /// discard of the user's, the table returns it through `Dealer::GivePlayedCardToPlayerIngoringGameFlow`, marks a
    /// card taken from the pile with `Player::SetNewestCard`, and enters `throwCard`. It may call back at once.
    virtual void UndoMoveAnimation(Callback callback, const Moves& history) = 0;

    // Screens.
    /// Leads to `Dealer::GameEnded` if the game is decided, and to the score popup if not.
    virtual void ShowMeldsCombinationScreen(Showdown showdown) = 0;
    virtual void ShowScorePopUp() = 0;
    virtual void ShowGameOverPopUp() = 0;
    virtual void ShowTrickHistory() = 0;
    virtual void HintRequired() = 0;
};
