#include <utility>

#include "foundation/logging/debug.h"
#include "game/dealer.h"
#include "game/game.h"
#include "game/rules.h"
#include "game/saved_game.h"
#include "platform/io/files.h"

using Enumerations::eGameFlowState;
using Norvik::Debug;

namespace {

std::optional<CurrentGameState> ReadSavedGame(const Path& file) {
    const auto giveUp = [](const std::exception& error) {
        Debug::LogErrorFormat("The saved game cannot be continued: {0}", error.what());
        return std::nullopt;
    };
    try {
        return ParseSavedGame(Files::ReadText(file));
    } catch (const FileError& error) {
        return giveUp(error);
    } catch (const SavedGameError& error) {
        return giveUp(error);
    }
}

}  // namespace

/// Position, undo slots, moves and scores become text together, so that they always belong to one moment.
void Dealer::SaveSnapshot() {
    unsavedText = WriteSavedGame({.snapshots = roundSnapshots,
                                  .scoreCalculator = scores,
                                  .currentSnapshot = TakeSnapshot(),
                                  .winningScore = Rules::winningScore(),
                                  .playerMoves = moves,
                                  .paidForHistory = game.paidForHistory,
                                  .paidForHint = game.paidForHint,
                                  .undoForRound = game.undoForRound,
                                  .currentTurn = turn});
    SaveCurrentState();
}

void Dealer::SaveCurrentState() {
    if (!unsavedText) return;
    try {
        Files::Write(game.SavedGamePath(), *unsavedText);
    } catch (const FileError& error) {
        return Debug::LogErrorFormat("The game could not be saved: {0}", error.what());
    }
    unsavedText.reset();
    session.GameStateSaved();
}

bool Dealer::LoadCurrentState() {
    std::optional<CurrentGameState> saved = ReadSavedGame(game.SavedGamePath());
    if (!saved) return false;

    const eGameFlowState uiState = saved->currentSnapshot.uiState;
    Restore(std::move(*saved));
    game.ClearContinue();
    if (state == RoundState::RoundOver) {
        ResumeFinishedRound();
    } else {
        ResumeTurn(uiState);
    }
    return true;
}

void Dealer::Restore(CurrentGameState saved) {
    Rules::SetWinningScore(saved.winningScore);
    roundSnapshots = std::move(saved.snapshots);
    scores = std::move(saved.scoreCalculator);
    moves = std::move(saved.playerMoves);
    game.undoForRound = saved.undoForRound;

    const GameSnapshot& position = saved.currentSnapshot;
    turn = position.turn;
    TakeHandsFrom(position);
    for (const Seat seat : bothSeats) table.UpdatePlayersHand(players[seat].hand, seat);
    TakePilesFrom(position);
    ShowTotals();
    SetFirstPlayer(position.firstPlayer);
    GiveTurnTo(position.currentPlayer);
}

/// A round's end is saved before the opening changes hands.
void Dealer::ResumeFinishedRound() {
    PassOpening();
    if (!scores.CheckIfGameEnded()) return table.ShowScorePopUp();
    session.OnFinishedGameRestored(UserLeadsOrTies());
    GameEnded();
}

void Dealer::ResumeTurn(eGameFlowState uiState) {
    table.BlockInteractions(false);
    GiveOpponentItsLevel();
    session.OnRoundResumed();
    if (uiState != eGameFlowState::throwCard) return PlayerPlays();

    if (players.user.newestCard) players.user.newestCard->canBeDiscarded = false;
    session.PlayerTakeTurn(Seat::User);
    table.ChangeUIState(eGameFlowState::throwCard);
}
