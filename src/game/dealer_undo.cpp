#include <utility>

#include "game/dealer.h"
#include "game/game.h"

using Enumerations::eGameFlowState;

GameSnapshot Dealer::TakeSnapshot() const {
    return {.deck = deck,
            .playedCards = playedCards,
            .hands = {players.user.hand, players.opponent.hand},
            .newestCards = {players.user.newestCard, players.opponent.newestCard},
            .state = state,
            .uiState = table.ui_State(),
            .firstPlayer = firstPlayer,
            .currentPlayer = currentPlayer,
            .playersMoves = static_cast<int>(moves.size()),
            .lastScore = scores.ReturnLastScoreIndex(),
            .turn = turn,
            .bothPlayersPassed = bothPassed};
}

void Dealer::TakeHandsFrom(const GameSnapshot& snapshot) {
    for (const Seat seat : bothSeats) {
        Player& player = players[seat];
        player.hand = snapshot.hands[seat];
        player.SetNewestCard(nullptr);
        player.newestCard = snapshot.newestCards[seat];
        player.FindMatches();
    }
}

void Dealer::TakePilesFrom(const GameSnapshot& snapshot) {
    deck.CloneDeck(snapshot.deck);
    playedCards = snapshot.playedCards;
    state = snapshot.state;
    bothPassed = snapshot.bothPlayersPassed;
    ShowStockSize();
    UpdateCardOnTable();
}

bool Dealer::CanUndo() const {
    const eGameFlowState uiState = table.ui_State();
    if (uiState != eGameFlowState::getCard && uiState != eGameFlowState::throwCard) return false;
    const bool hasPosition = UndoesDiscard() || roundSnapshots.beforeDraw.user;
    return hasPosition && currentPlayer == Seat::User && game.undoForRound > 0;
}

/// After the opponent's move an undo goes back into the user's discard, and otherwise to before the user's draw.
bool Dealer::UndoesDiscard() const {
    return roundSnapshots.userDiscard && moves.back().playerPlaying == Seat::Opponent;
}

std::optional<GameSnapshot>& Dealer::UndoSlot() {
    return UndoesDiscard() ? roundSnapshots.userDiscard : roundSnapshots.beforeDraw.user;
}

void Dealer::UndoMove() {
    table.ShowWhoIfPlaying(std::nullopt);
    TakeHandsFrom(UndoSlot().value());
    table.UndoMoveAnimation(Then(&Dealer::UndoAnimationEnded), moves);
}

void Dealer::GivePlayedCardToPlayerIngoringGameFlow(CardPtr cardToAdd) {
    players.user.hand.push_back(std::move(cardToAdd));
    players.user.FindMatches();
}

void Dealer::UndoAnimationEnded() {
    const bool undidDiscard = UndoesDiscard();
    const GameSnapshot position = std::exchange(UndoSlot(), std::nullopt).value();
    TakePilesFrom(position);
    moves.resize(position.playersMoves);
    turn = position.playersMoves / 2;

    if (undidDiscard) {
        moves.back().thrownCard = nullptr;
        SaveSnapshot();
    } else {
        table.ChangeUIState(eGameFlowState::AIsTurn);
        PlayerPlays();
    }
}

bool Dealer::CanReshuffle() const {
    const bool isUnderWay = state == RoundState::UpcardOffer || state == RoundState::Play;
    return isUnderWay && (moves.empty() || (moves.size() == 1 && moves.front().playerPlaying == Seat::Opponent));
}

void Dealer::Reshuffle() {
    session.HoldTurnTimer();
    GiveTurnTo(firstPlayer);
    table.ReshuffleAnimation(Then(&Dealer::StartNewTrick));
    Reset();
}

void Dealer::RestartRound() {
    session.HoldTurnTimer();
    waits.Reset();
    if (state == RoundState::RoundOver && !IsRoundDrawn()) scores.UndoLastScore();
    ShowTotals();
}

void Dealer::SetupBoardForRoundRestart() {
    session.OnRoundResumed();
    Reset();
    const GameSnapshot& start = roundSnapshots.roundStart.value();
    for (const Seat seat : bothSeats) players[seat].hand = start.hands[seat];
    deck.CloneDeck(start.deck);
    table.DealAnimation(players.user.hand, players.opponent.hand, Then(&Dealer::OnRoundRestartAnimationFinished));
}

void Dealer::OnRoundRestartAnimationFinished() {
    table.BlockInteractions(false);
    for (const Seat seat : bothSeats) players[seat].FindMatches();

    const GameSnapshot& start = roundSnapshots.roundStart.value();
    TakePilesFrom(start);
    SetFirstPlayer(start.firstPlayer);
    currentPlayer = start.currentPlayer;
    roundSnapshots.roundStart = TakeSnapshot();
    table.ArrangeCardsAnimation(players.user.hand, Seat::User, Then(&Dealer::CallPlayerPlaysWithDelay));
}
