#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "game/seat.h"
#include "platform/core/owner.h"
#include "platform/core/task.h"

/// All that the engine sees of the app around a match.
class IGameSession {
public:
    virtual ~IGameSession() = default;

    // The launch.
    /// Whether the user asked to continue a game.
    virtual bool IsContinue() const = 0;
    /// Whether the launched mode has an unfinished game.
    virtual bool IsGamePending() const = 0;
    /// Where the saved game is kept.
    virtual std::filesystem::path PersistentDataFolder() const = 0;

    // Settings.
    virtual int GetInt(const std::string& option) const = 0;
    /// Calls `onModified` with the name of each game option that changes, for as long as `listener` lives.
    virtual void ListenToGameOptions(Owner& listener, std::function<void(const std::string&)> onModified) = 0;
    virtual int GetRCInt(const std::string& key, int fallback) const = 0;
    /// Empty when the remote value is missing or no array of integers.
    virtual std::vector<int> GetRCIntArray(const std::string& key) const = 0;
    virtual int GetAILevel() const = 0;

    // Reports. `score` is the user's total.
    virtual void OnNewGameStarted(const std::string& gameType) = 0;
    virtual void OnGameResumed(const std::string& gameType, int roundId, int score) = 0;
    virtual void OnRoundStarted(const std::string& gameType, int roundId, int score) = 0;
    virtual void OnRoundResumed() = 0;
    virtual void OnRoundCompleted(bool won, const std::string& gameType, int roundId, int score) = 0;
    virtual void OnGameCompleted(const std::string& gameType, int roundId, int score, int durationSeconds,
                                 bool won) = 0;
    /// The restored game was decided, but left before its end was shown and its reward paid. `OnGameCompleted` follows.
    virtual void OnFinishedGameRestored(bool won) = 0;
    virtual void GameStateSaved() = 0;

    // Requests. Their callbacks may come at once, or safely after the table is gone.
    virtual void StartNewRound(std::function<void()> onNewRoundStarted) = 0;
    virtual void StartNewGameWithCurrentMode() = 0;
    /// Has the user pay for a power-up, and answers once whether that was done.
    virtual void RequestToUseCheat(const std::string& cheatName, std::function<void(bool)> resultCallback) = 0;

    // The online mode's clock. Other modes do nothing here.
    /// A turn begins, which also ends a hold.
    virtual void PlayerTakeTurn(Seat seat) = 0;
    /// It is nobody's turn until the next `PlayerTakeTurn`: the move is made, or the round is over or dealt anew.
    virtual void HoldTurnTimer() = 0;
    /// The opponent moves when this has completed.
    virtual Task<> WaitForOpponentActionDelay() = 0;
    /// The deciding round has been scored.
    virtual void EndOfGame() = 0;
};
