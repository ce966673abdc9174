#pragma once

#include <string>

namespace Norvik {

enum class GameStartedType { Solo, VsPlayer, VsRobot, Online };

/// The game being launched or played.
struct LaunchedGameInfo {
    bool isContinue = false;
    GameStartedType gameType = GameStartedType::Solo;
    /// The mode's position in the game settings' `gameButtons`.
    int gameModeIndex = 0;
    std::string optionalParameters;

    friend bool operator==(const LaunchedGameInfo&, const LaunchedGameInfo&) = default;
};

}  // namespace Norvik
