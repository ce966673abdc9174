#include <cstdlib>
#include <utility>

#include "game/dealer.h"
#include "game/game.h"

void Dealer::ResolveTrick(std::optional<Seat> knocker) {
    if (state == RoundState::RoundOver) return;
    table.ChangeUIState(Enumerations::eGameFlowState::AIsTurn);
    table.ShowWhoIfPlaying(std::nullopt);
    session.HoldTurnTimer();
    if (knocker == Seat::Opponent) table.ShowAIKnockedBanner();

    const CardPtr thrown = knocker ? players[*knocker].ThrowBiggestUnmatchedCard() : nullptr;
    Cards laidOff;
    if (thrown) {
        playedCards.push_back(thrown);
        laidOff = LayOffOn(*knocker);
        table.RemoveOrRecoverCardFromPlayer(thrown, Then(&Dealer::UpdateCardOnTable), *knocker);
    }

    const std::optional<Seat> winner = RoundWinner(knocker);
    if (winner) {
        const int difference = std::abs(players.user.deadwood - players.opponent.deadwood);
        scores.CalculateScore(*winner, players[*winner].deadwood, knocker, thrown != nullptr, difference);
    }
    state = RoundState::RoundOver;
    SaveSnapshot();
    PassOpening();

    session.OnRoundCompleted(winner == Seat::User, game.GameTypeName(), lastRound(), playerScore());
    if (scores.CheckIfGameEnded()) session.EndOfGame();
    After(waits, table.Delays().meldScreenDelay,
          [this, laidOff = std::move(laidOff), knocker] { ShowMelds(laidOff, knocker); });
}

/// Nothing may be laid off on a gin.
Cards Dealer::LayOffOn(Seat knocker) {
    if (players[knocker].deadwood == 0) return {};
    Player& defender = players[Other(knocker)];
    Cards laidOff = players[knocker].CheckIfCanAddCardsToMelds(defender.hand);
    defender.CalculateDeadwood(false);
    return laidOff;
}

std::optional<Seat> Dealer::RoundWinner(std::optional<Seat> knocker) const {
    const int user = players.user.deadwood;
    const int opponent = players.opponent.deadwood;
    if (user != opponent) return user < opponent ? Seat::User : Seat::Opponent;
    if (!knocker) return std::nullopt;
    return user == 0 ? *knocker : Other(*knocker);
}

void Dealer::ShowMelds(const Cards& laidOff, std::optional<Seat> knocker) {
    Showdown showdown{.loanedCards = laidOff, .knocker = knocker};
    for (const Seat seat : bothSeats) {
        showdown.runs[seat] = players[seat].ReturnFinalSequences();
        showdown.sets[seat] = players[seat].ReturnFinalSets();
        showdown.hands[seat] = players[seat].hand;
    }
    table.ShowMeldsCombinationScreen(std::move(showdown));
}

void Dealer::PassOpening() {
    SetFirstPlayer(Other(firstPlayer));
    GiveTurnTo(firstPlayer);
}

bool Dealer::IsRoundDrawn() const {
    return state == RoundState::RoundOver && roundSnapshots.roundStart->lastScore == scores.ReturnLastScoreIndex();
}

bool Dealer::UserLeadsOrTies() const {
    return scores.ReturnWinner() != Seat::Opponent;
}

void Dealer::GameEnded() {
    if (std::exchange(gameEnded, true)) return;
    unsavedText.reset();
    session.OnGameCompleted(game.GameTypeName(), lastRound(), playerScore(), 0, UserLeadsOrTies());
    table.ShowGameOverPopUp();
}
