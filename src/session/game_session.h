#pragma once

#include "game/game_session.h"

namespace Norvik {

/// The running app, as the engine sees it: forwards to the facade, the power-ups and the online mode.
class GameSession final : public IGameSession {
public:
    bool IsContinue() const override;
    bool IsGamePending() const override;
    std::filesystem::path PersistentDataFolder() const override;

    int GetInt(const std::string& option) const override;
    void ListenToGameOptions(Owner& listener, std::function<void(const std::string&)> onModified) override;
    int GetRCInt(const std::string& key, int fallback) const override;
    std::vector<int> GetRCIntArray(const std::string& key) const override;
    int GetAILevel() const override;

    void OnNewGameStarted(const std::string& gameType) override;
    void OnGameResumed(const std::string& gameType, int roundId, int score) override;
    void OnRoundStarted(const std::string& gameType, int roundId, int score) override;
    void OnRoundResumed() override;
    void OnRoundCompleted(bool won, const std::string& gameType, int roundId, int score) override;
    void OnGameCompleted(const std::string& gameType, int roundId, int score, int durationSeconds, bool won) override;
    void OnFinishedGameRestored(bool won) override;
    void GameStateSaved() override;

    void StartNewRound(std::function<void()> onNewRoundStarted) override;
    void StartNewGameWithCurrentMode() override;
    void RequestToUseCheat(const std::string& cheatName, std::function<void(bool)> resultCallback) override;

    void PlayerTakeTurn(Seat seat) override;
    void HoldTurnTimer() override;
    Task<> WaitForOpponentActionDelay() override;
    void EndOfGame() override;

private:
    /// The requests' callbacks die with the session, and so with the table that holds it.
    Scope requests;
};

}  // namespace Norvik
