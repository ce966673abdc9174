#pragma once

#include <optional>
#include <string>

namespace Norvik {

enum class GameStartedType;

/// What the facade reports of the course of a game. `gameTypeStr` names the mode for analytics.
class INVGameSession {
public:
    virtual ~INVGameSession() = default;

    virtual void NewGameStarted(GameStartedType gameType, const std::string& gameTypeStr) = 0;
    virtual void GameResumed(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) = 0;
    virtual void GamePaused(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) = 0;
    virtual void GameAborted(GameStartedType gameType, const std::string& gameTypeStr, std::optional<int> roundId,
                             std::optional<int> score) = 0;
    virtual void GameCompleted(GameStartedType gameType, int gameModeIndex, const std::string& gameTypeStr, int roundId,
                               int score, int durationSeconds, bool won) = 0;
    virtual void NewRoundStarted(GameStartedType gameType, const std::string& gameTypeStr, int roundId, int score) = 0;
    virtual void RoundCompleted(GameStartedType gameType, bool won, const std::string& gameTypeStr, int roundId,
                                int score) = 0;
};

}  // namespace Norvik
