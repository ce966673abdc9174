#pragma once

#include <functional>
#include <optional>
#include <string>

#include "game/deck.h"
#include "game/game_snapshot.h"
#include "game/move.h"
#include "game/player.h"
#include "game/score_calculator.h"
#include "game/seat.h"
#include "platform/core/owner.h"
#include "platform/core/task.h"

class Game;
class IGameSession;
class ITable;
struct CurrentGameState;

/// Runs a match: deals, hands the turn over, scores the rounds and saves the position. It trusts the table to offer
/// only the moves that are legal.
class Dealer : public Owner {
public:
    explicit Dealer(Game& game);

    /// At the end of this frame, sets the table up and continues the saved game or starts a new one.
    Task<> Start();
    /// Deals the next round.
    void StartGameSequence();

    // The moves of the seat whose turn it is.
    void DealCardToPlayer();
    void GivePlayedCardToPlayer();
    void PlayerPassed();
    /// The card has already left the hand.
    void PlayerPlayedCard(CardPtr card);
    void AIPlayedCard(CardPtr card);
    void AIKnocked();

    /// Ends the round by a knock, or with no knocker when the stock has run down.
    void ResolveTrick(std::optional<Seat> knocker);
    void GameEnded();

    // Power-ups, once they are paid for.
    void UndoMove();
    void UndoAnimationEnded();
    void GivePlayedCardToPlayerIngoringGameFlow(CardPtr cardToAdd);
    void Reshuffle();
    void RestartRound();
    void SetupBoardForRoundRestart();

    /// Makes sure that the file holds the last save point. A draw made since then is not saved.
    void SaveCurrentState();
    GameSnapshot TakeSnapshot() const;

    Player& ReturnPlayer(Seat seat) { return players[seat]; }
    const Player& ReturnPlayer(Seat seat) const { return players[seat]; }
    RoundState State() const { return state; }
    Seat firstPlayerToken() const { return firstPlayer; }
    Seat currentPlayerToken() const { return currentPlayer; }
    int CurrentTurn() const { return turn; }
    int StockSize() const { return deck.StockSize(); }
    /// The top of the discard pile, or null.
    CardPtr LastPlayedCard() const;
    /// The discard pile, top card last.
    const Cards& PlayedCards() const { return playedCards; }
    const Moves& playersMoves() const { return moves; }
    const ScoreCalculator& scoreCalculator() const { return scores; }
    /// The user's total.
    int playerScore() const { return scores.ReturnLastScore().overallScores.user; }
    int lastRound() const { return scores.ReturnLastScore().round; }

    KnockKind CheckIfPlayerCanKnock(Seat seat) const { return players[seat].KnockTest(); }
    /// False only for the draw after both seats declined the upcard.
    bool CanTakeTableCard() const { return !(bothPassed && moves.size() == 2); }
    /// Whether it is the user's draw or discard, with a move to take back and an undo left.
    bool CanUndo() const;
    /// True until the user's first move of the round.
    bool CanReshuffle() const;
    bool HasHistory() const { return !moves.empty(); }
    bool HasSnapshotsTaken() const { return roundSnapshots.beforeDraw.user || roundSnapshots.userDiscard; }
    /// Whether the round ended with no winner, and so added no score line.
    bool IsRoundDrawn() const;
    /// Whether `GameEnded` has reported the game.
    bool HasGameEnded() const { return gameEnded; }

private:
    /// One of the dealer's operations as a callback for the table.
    std::function<void()> Then(void (Dealer::*step)());

    // dealer.cpp: setting up and dealing.
    void InitializeVarsFromMenuOptions();
    void OnOptionsChanged(const std::string& option);
    void InitializeNewGame();
    void GiveOpponentItsLevel();
    void Reset();
    void StartNewTrick();
    void DistributeCards();
    int BotMaxStartMeld() const;
    void DealAnimationEnded();
    void OnRoundRestartAnimationFinished();
    void SetFirstPlayer(Seat seat);
    void GiveTurnTo(Seat seat);
    void UpdateCardOnTable();
    void ShowStockSize();
    void ShowTotals();

    // dealer_turns.cpp
    void CallPlayerPlaysWithDelay();
    void PlayerPlaysWithDelay(float seconds);
    void PlayerPlays();
    Task<> OpponentPlays();
    Move& BeginMove(CardSource source);
    void PlayedCardAnimationEnded();
    void HandTurnOver(float delay);

    // dealer_scoring.cpp
    std::optional<Seat> RoundWinner(std::optional<Seat> knocker) const;
    Cards LayOffOn(Seat knocker);
    void ShowMelds(const Cards& laidOff, std::optional<Seat> knocker);
    void PassOpening();
    bool UserLeadsOrTies() const;

    // dealer_undo.cpp: going back to an earlier position.
    bool UndoesDiscard() const;
    std::optional<GameSnapshot>& UndoSlot();
    void TakeHandsFrom(const GameSnapshot& snapshot);
    void TakePilesFrom(const GameSnapshot& snapshot);

    // dealer_saving.cpp
    void SaveSnapshot();
    bool LoadCurrentState();
    void Restore(CurrentGameState saved);
    void ResumeFinishedRound();
    void ResumeTurn(Enumerations::eGameFlowState uiState);

    Game& game;
    ITable& table;
    IGameSession& session;

    PerSeat<Player> players;
    Deck deck;
    Cards playedCards;  ///< The discard pile, top card last.
    Moves moves;
    ScoreCalculator scores;
    RoundState state = RoundState::Dealing;
    Seat firstPlayer = Seat::User;
    Seat currentPlayer = Seat::User;
    int turn = 0;
    bool bothPassed = false;
    bool gameEnded = false;

    RoundSnapshots roundSnapshots;
    std::optional<std::string> unsavedText;  ///< The last save point, until the file holds it.
    Scope waits;                             ///< Owns the pauses between steps, which a new deal cuts short.
};
