/*
 * Lets a match run without a display by recording what the game shows and scheduling its animation
 * callbacks with no delay. Starting a flight blocks input, which stays blocked until the game or a
 * step on arrival releases it. A test reads the public fields to see when it may move, and
 * discards through the stored choose callback.
 */
#pragma once

#include <optional>
#include <utility>

#include "game/game.h"

/// A table with no screen, whose animations take one frame. It remembers what it was told to show.
class HeadlessTable : public ITable, public Owner {
public:
    using State = Enumerations::eGameFlowState;
    enum class Screen { None, Melds, Score, GameOver };

    /// Whether the next step is the user's move.
    bool AwaitsMove() const { return !isBlocked && uiState && uiState != State::AIsTurn; }

    void FadeIn() override {}
    void InitializePlayersCards() override {}
    void InitializePlayerHandButtons(std::function<void(CardPtr)> callback) override { choose = std::move(callback); }
    void SetDoubleTap() override {}
    void OnClickDoubleTap() override { ++doubleTapChanges; }
    const TurnDelays& Delays() const override { return delays; }

    // Before the game sets a state this reports pass, but AwaitsMove looks at the optional itself
    // and so does not mistake that for a turn.
    State ui_State() const override { return uiState.value_or(State::pass); }
    void ChangeUIState(State state) override { uiState = state; }
    void BlockInteractions(bool stop) override { isBlocked = stop; }
    void DeactivateButtons() override {}

    void RemainingCardsInDeck(int count, bool) override { stockCounter = count; }
    void PlayCardOnTable(const CardPtr& card) override { topOfPile = card; }
    void UpdatePreviousPlayedCard(const CardPtr&) override {}
    void UpdatePlayersHand(const Cards&, Seat) override {}
    void UpdateDeadwood(int value, Seat seat, bool) override { deadwood[seat] = value; }
    void UpdateScores(int user, int opponent) override { scoreBar = {user, opponent}; }

    void UpdatePlayerPlaying(Seat) override {}
    void ShowWhoIfPlaying(std::optional<Seat>) override {}
    void ShowAIPassedBanner() override {}
    void ShowAIKnockedBanner() override {}

    void DealAnimation(const Cards&, const Cards&, Callback callback) override { Fly(std::move(callback)); }
    void ArrangeCardsAnimation(const Cards&, Seat, Callback callback) override {
        // Arranging may come without a callback and, unlike a flight, does not block input.
        if (callback) After(*this, 0, std::move(callback));
    }
    void DealCardFromDeckAnimation(const Cards&, const CardPtr&, Seat seat) override {
        Fly([this, seat] {
            // A card drawn by the opponent leaves input blocked; the game has to release it.
            if (seat == Seat::User) AwaitDiscard();
        });
    }
    void DealCardFromDiscardAnimation(const Cards& hand, const CardPtr& card, Seat seat, Callback onCreate) override {
        // Runs before the flight starts, so the game's own update is done by the time the card
        // arrives.
        onCreate();
        DealCardFromDeckAnimation(hand, card, seat);
    }
    void RemoveOrRecoverCardFromPlayer(const CardPtr& card, Callback callback, Seat) override {
        topOfPile = card;
        Fly(std::move(callback));
    }
    void ReshuffleAnimation(Callback callback) override {
        screen = Screen::None;
        // If an older state stayed, it could pass for the user's move as soon as input is
        // released.
        uiState = State::AIsTurn;
        Fly(std::move(callback));
    }
    void UndoMoveAnimation(Callback callback, const Moves& history) override {
        // The user's last move is the final entry, or the one before it if the opponent has
        // replied: with 5 entries, index 4 or 3. The history must not be empty, and an opponent's
        // final move needs an entry before it.
        const Move usersMove = history[history.size() - (history.back().playerPlaying == Seat::User ? 1 : 2)];
        // The move is captured by value, because history is a reference and may not outlive this
        // call.
        Fly([this, usersMove, callback = std::move(callback)] {
            if (usersMove.thrownCard) TakeBackDiscard(usersMove);
            isBlocked = false;
            callback();
        });
    }

    void ShowMeldsCombinationScreen(Showdown shown) override {
        screen = Screen::Melds;
        showdown = std::move(shown);
    }
    void ShowScorePopUp() override { screen = Screen::Score; }
    void ShowGameOverPopUp() override { screen = Screen::GameOver; }
    void ShowTrickHistory() override { ++historiesShown; }
    void HintRequired() override { ++hintsShown; }

    TurnDelays delays;
    std::function<void(CardPtr)> choose;
    std::optional<State> uiState;
    bool isBlocked = false;
    Screen screen = Screen::None;
    Showdown showdown;
    CardPtr topOfPile;
    int stockCounter = 0;
    PerSeat<int> deadwood;
    PerSeat<int> scoreBar;
    int hintsShown = 0;
    int historiesShown = 0;
    int doubleTapChanges = 0;

private:
    void Fly(Callback onArrival) {
        isBlocked = true;
        After(*this, 0, std::move(onArrival));
    }

    void AwaitDiscard() {
        isBlocked = false;
        uiState = State::throwCard;
    }

    void TakeBackDiscard(const Move& move) {
        Dealer& dealer = Game::Manager().dealer;
        dealer.GivePlayedCardToPlayerIngoringGameFlow(move.thrownCard);
        // After a draw from the discard pile the newest-card mark is restored too, before input
        // reopens for the discard.
        if (move.getCardFrom == CardSource::DiscardPile) dealer.ReturnPlayer(Seat::User).SetNewestCard(move.tableCard);
        AwaitDiscard();
    }
};
