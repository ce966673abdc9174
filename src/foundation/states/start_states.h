#pragma once

#include <functional>
#include <vector>

#include "foundation/states/base_state.h"
#include "platform/core/task.h"

// The states on the way from the first scene to the main ones, in their order.
namespace Norvik {

/// Starts the basic services.
class PreloaderState final : public BaseState {
public:
    void OnEnter() override;
};

/// Holds a player who must consent until they have.
class GDPRState final : public BaseState {
public:
    void OnEnter() override;

private:
    void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
};

/// Starts the other services behind the loading screen, then goes home or straight into a game.
class LoadingState final : public BaseState {
public:
    LoadingState();

    void OnEnter() override;

    /// They register conditions, so only the first loading state of a run calls them. One that throws is logged.
    std::vector<std::function<void()>> featureInits;

private:
    void OnSceneChanged(GameScene prevScene, GameScene newScene) override;
    Task<> OnServicesStarted();
    void MoveToMainState();
};

}  // namespace Norvik
