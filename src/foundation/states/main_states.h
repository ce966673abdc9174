#pragma once

#include "foundation/states/base_state.h"

namespace Norvik {

/// The home screen or, where that is switched off, the way into the default game mode.
class HomeState final : public BaseState {
public:
    void OnEnter() override;

private:
    void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
};

/// A game is on the table.
class GameplayState final : public BaseState {
public:
    void OnEnter() override;

private:
    void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
};

/// The gameplay tutorial is running. It brings its own screen.
class GameplayTutorialState final : public BaseState {
public:
    void OnExit() override {}

    void TutorialStarted() {}
    void RegisterTutorialComplete(bool success);
};

}  // namespace Norvik
