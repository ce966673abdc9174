#include "game/game.h"

#include <utility>

#include "game/saved_game.h"
#include "platform/core/enum_names.h"
#include "platform/core/ref.h"
#include "platform/core/static.h"
#include "platform/io/files.h"

namespace {

Static<Ref<Game>> newestGame;

}  // namespace

Game::Game(ITable& table, IGameSession& session, GameplayType gameplayType)
    : uiManager(table), session(session), gameplayType(gameplayType), dealer(*this), is_continue(session.IsContinue()) {
    *newestGame = this;
}

Game& Game::Manager() {
    return **newestGame;
}

bool Game::HasManager() {
    return static_cast<bool>(*newestGame);
}

std::string Game::GameTypeName() const {
    return NameOf(gameplayType);
}

std::filesystem::path Game::SavedGamePath() const {
    return session.PersistentDataFolder() / savedGameFileName;
}

bool Game::continueLastGame() const {
    return is_continue && session.IsGamePending() && Files::Exists(SavedGamePath());
}

void Game::RequestPowerUp(const std::string& name, std::function<void(bool)> onAnswer) {
    if (std::exchange(isPaying, true)) return onAnswer(false);
    session.RequestToUseCheat(name, Guarded([this, onAnswer = std::move(onAnswer)](bool isPaid) {
                                  isPaying = false;
                                  onAnswer(isPaid);
                              }));
}

void Game::UndoMove() {
    if (dealer.CanUndo()) RequestPowerUp("PWR_Undo", std::bind_front(&Game::UndoMoveSucceed, this));
}

void Game::UndoMoveSucceed(bool succeed) {
    if (!succeed || !dealer.CanUndo()) return;
    paidForHint = false;
    --undoForRound;
    dealer.UndoMove();
}

void Game::Reshuffle() {
    if (dealer.CanReshuffle()) RequestPowerUp("PWR_Reshuffle", std::bind_front(&Game::ReshuffleSucceed, this));
}

void Game::ReshuffleSucceed(bool succeed) {
    if (succeed && dealer.CanReshuffle()) dealer.Reshuffle();
}

void Game::TrickHistory() {
    if (paidForHistory) return uiManager.ShowTrickHistory();
    RequestPowerUp("PWR_PreviousTricks", std::bind_front(&Game::TrickHistorySucceed, this));
}

void Game::TrickHistorySucceed(bool succeed) {
    if (!succeed) return;
    paidForHistory = true;
    uiManager.ShowTrickHistory();
}

void Game::AskForHint() {
    if (paidForHint) return uiManager.HintRequired();
    RequestPowerUp("PWR_Hint", std::bind_front(&Game::AskForHintSucceed, this));
}

void Game::AskForHintSucceed(bool succeed) {
    if (!succeed) return;
    paidForHint = true;
    uiManager.HintRequired();
}

void Game::TryRestartRound(std::function<void(bool)> onRestartSucceed) {
    RequestPowerUp("PWR_Restart", std::move(onRestartSucceed));
}

void Game::RequestRoundRestart() {
    dealer.RestartRound();
    uiManager.ReshuffleAnimation(Guarded([this] { OnRoundReadyToRestart(); }));
}

void Game::OnRoundReadyToRestart() {
    session.StartNewRound(Guarded([this] { dealer.SetupBoardForRoundRestart(); }));
}

void Game::RequestStartNewRound() {
    uiManager.ReshuffleAnimation(Guarded([this] { OnNewRoundReadyToStart(); }));
}

void Game::OnNewRoundReadyToStart() {
    session.StartNewRound(Guarded([this] { dealer.StartGameSequence(); }));
}

void Game::RequestStartNewGame() {
    session.StartNewGameWithCurrentMode();
}
