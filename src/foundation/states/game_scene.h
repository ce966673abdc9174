#pragma once

namespace Norvik {

/// Each scene is registered under its member's name.
enum class GameScene {
    Null = -1,
    Preloader,
    GDPR,
    LoadingScreen,
    Home,
    GameplayTutorial,
    GameplayAdvancedTutorial,
    GamePlay,
    EndOfGameScreen,
};

}  // namespace Norvik
