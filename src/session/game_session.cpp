#include "session/game_session.h"

#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "session/norvik_adapter.h"
#include "session/online/online_multiplayer_controller.h"
#include "session/power_ups/cheat_controller.h"
#include "session/remote_values.h"

namespace Norvik {
namespace {

/// Null unless an online game is under way.
NV_OnlineMultiplayerController* OnlineMode() {
    auto& online = NV_OnlineMultiplayerController::instance();
    return online.IsActive() ? &online : nullptr;
}

}  // namespace

bool GameSession::IsContinue() const {
    return NorvikAdapter::instance().launchedGame.isContinue;
}

bool GameSession::IsGamePending() const {
    return NorvikAdapter::GameModeHasPendingState(NorvikAdapter::instance().launchedGame.gameModeIndex);
}

std::filesystem::path GameSession::PersistentDataFolder() const {
    return DataFolder::Root();
}

int GameSession::GetInt(const std::string& option) const {
    return NorvikAdapter::GetInt(option);
}

void GameSession::ListenToGameOptions(Owner& listener, std::function<void(const std::string&)> onModified) {
    NorvikAdapter::OnGameOptionModifiedEvent->Add(listener, std::move(onModified));
}

int GameSession::GetRCInt(const std::string& key, int fallback) const {
    return RemoteValue(key, fallback);
}

std::vector<int> GameSession::GetRCIntArray(const std::string& key) const {
    return NV_RemoteConfigController::instance().GetRCValueForObject<std::vector<int>>(key);
}

int GameSession::GetAILevel() const {
    return NorvikAdapter::instance().GetAILevel();
}

void GameSession::OnNewGameStarted(const std::string& gameType) {
    NorvikAdapter::instance().OnNewGameStarted(gameType);
}

void GameSession::OnGameResumed(const std::string& gameType, int roundId, int score) {
    NorvikAdapter::instance().OnGameResumed(gameType, roundId, score);
}

void GameSession::OnRoundStarted(const std::string& gameType, int roundId, int score) {
    NorvikAdapter::instance().OnRoundStarted(gameType, roundId, score);
}

void GameSession::OnRoundResumed() {
    NorvikAdapter::instance().OnRoundResumed();
}

void GameSession::OnRoundCompleted(bool won, const std::string& gameType, int roundId, int score) {
    NorvikAdapter::instance().OnRoundCompleted(won, gameType, roundId, score);
}

void GameSession::OnGameCompleted(const std::string& gameType, int roundId, int score, int durationSeconds, bool won) {
    NorvikAdapter::instance().OnGameCompleted(gameType, roundId, score, durationSeconds, won);
}

void GameSession::OnFinishedGameRestored(bool won) {
    NorvikAdapter::instance().OnFinishedGameRestored(won);
}

void GameSession::GameStateSaved() {
    NorvikAdapter::instance().GameStateSaved();
}

void GameSession::StartNewRound(std::function<void()> onNewRoundStarted) {
    NorvikAdapter::instance().StartNewRound(requests.Guarded(std::move(onNewRoundStarted)));
}

void GameSession::StartNewGameWithCurrentMode() {
    NorvikAdapter::instance().StartNewGameWithCurrentMode();
}

void GameSession::RequestToUseCheat(const std::string& cheatName, std::function<void(bool)> resultCallback) {
    NV_CheatController::instance().CRequestToUseCheat(cheatName, requests.Guarded(std::move(resultCallback)));
}

void GameSession::PlayerTakeTurn(Seat seat) {
    using enum Multiplayer_CurrentPlayer;
    if (auto* online = OnlineMode()) online->BeginTurn(seat == Seat::User ? Player : Opponent);
}

void GameSession::HoldTurnTimer() {
    if (auto* online = OnlineMode()) online->HoldTurnTimer();
}

Task<> GameSession::WaitForOpponentActionDelay() {
    auto* online = OnlineMode();
    return online ? online->WaitForOpponentActionDelay() : Completed();
}

void GameSession::EndOfGame() {
    if (auto* online = OnlineMode()) online->EndOfGame();
}

}  // namespace Norvik
