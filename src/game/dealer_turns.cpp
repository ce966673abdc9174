#include <utility>

#include "game/dealer.h"
#include "game/game.h"
#include "game/rules.h"

using Enumerations::eGameFlowState;

namespace {

constexpr float firstTurnDelay = 0.8f;

}  // namespace

void Dealer::CallPlayerPlaysWithDelay() {
    PlayerPlaysWithDelay(firstTurnDelay);
}

void Dealer::PlayerPlaysWithDelay(float seconds) {
    table.ShowWhoIfPlaying(currentPlayer == Seat::Opponent ? std::optional(currentPlayer) : std::nullopt);
    After(waits, seconds, Then(&Dealer::PlayerPlays));
}

void Dealer::PlayerPlays() {
    turn = static_cast<int>(moves.size() / 2);
    SaveSnapshot();
    if (currentPlayer == firstPlayer) game.paidForHistory = game.paidForHint = false;
    session.PlayerTakeTurn(currentPlayer);

    if (currentPlayer == Seat::Opponent) {
        game.undoForRound = Game::undosPerTurn;
        OpponentPlays().OwnedBy(waits);
        return;
    }
    table.UpdatePreviousPlayedCard(playedCards.size() < 2 ? nullptr : playedCards[playedCards.size() - 2]);
    if (state == RoundState::UpcardOffer) return players.user.PlayPassPhaseAsPlayer();
    players.user.PlayCardAsPlayer();
}

Task<> Dealer::OpponentPlays() {
    co_await session.WaitForOpponentActionDelay();
    if (state == RoundState::UpcardOffer) co_return players.opponent.PlayPassPhase();
    players.opponent.PlayCard();
}

Move& Dealer::BeginMove(CardSource source) {
    if (currentPlayer == Seat::User && source != CardSource::Passed) --game.undoForRound;
    roundSnapshots.beforeDraw[currentPlayer] = TakeSnapshot();
    return moves.emplace_back(Move{.getCardFrom = source,
                                   .tableCard = LastPlayedCard(),
                                   .playerPlaying = currentPlayer,
                                   .deckRemainingCards = deck.StockSize()});
}

void Dealer::DealCardToPlayer() {
    Move& move = BeginMove(CardSource::Stock);
    const CardPtr card = move.deckCard = deck.DealCard();

    Player& player = players[currentPlayer];
    player.TakeCard(card, false);
    player.FindMatches();
    ShowStockSize();
    table.DealCardFromDeckAnimation(player.hand, card, currentPlayer);
}

void Dealer::GivePlayedCardToPlayer() {
    const CardPtr card = BeginMove(CardSource::DiscardPile).tableCard;
    state = RoundState::Play;
    playedCards.pop_back();

    Player& player = players[currentPlayer];
    player.TakeCard(card, true);
    players[Other(currentPlayer)].EnemyTookCardFromDiscard(card);
    player.FindMatches();
    table.DealCardFromDiscardAnimation(player.hand, card, currentPlayer, Then(&Dealer::UpdateCardOnTable));
}

void Dealer::PlayerPassed() {
    session.HoldTurnTimer();
    const bool opponentPassed = currentPlayer == Seat::Opponent;
    if (opponentPassed) table.ShowAIPassedBanner();
    BeginMove(CardSource::Passed);
    if (currentPlayer != firstPlayer) {
        state = RoundState::Play;
        bothPassed = true;
    }
    HandTurnOver(opponentPassed ? table.Delays().aiPassedDelay : table.Delays().playerPassedDelay);
}

void Dealer::PlayerPlayedCard(CardPtr card) {
    session.HoldTurnTimer();
    table.ShowWhoIfPlaying(std::nullopt);
    if (currentPlayer == Seat::User) roundSnapshots.userDiscard = TakeSnapshot();
    moves.back().thrownCard = card;
    players[currentPlayer].CalculateDeadwood(true);
    playedCards.push_back(card);
    table.RemoveOrRecoverCardFromPlayer(card, Then(&Dealer::PlayedCardAnimationEnded), currentPlayer);
}

void Dealer::AIPlayedCard(CardPtr card) {
    After(waits, table.Delays().aiThrowsCardDelay, [this, card = std::move(card)] { PlayerPlayedCard(card); });
}

void Dealer::AIKnocked() {
    After(waits, table.Delays().wonDelay, [this] { ResolveTrick(Seat::Opponent); });
}

void Dealer::PlayedCardAnimationEnded() {
    table.BlockInteractions(false);
    if (deck.StockSize() <= Rules::undrawnCards) return ResolveTrick(std::nullopt);
    HandTurnOver(table.Delays().playDelay);
}

void Dealer::HandTurnOver(float delay) {
    GiveTurnTo(Other(currentPlayer));
    table.ChangeUIState(eGameFlowState::AIsTurn);
    PlayerPlaysWithDelay(delay);
}
