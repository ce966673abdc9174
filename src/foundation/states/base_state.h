#pragma once

#include <optional>

#include "foundation/states/game_scene.h"
#include "platform/core/date_time.h"
#include "platform/core/owner.h"

namespace Norvik {

/// One state of the app. Its tasks and listeners end when it is replaced.
class BaseState : public Owner {
public:
    virtual void OnEnter();
    virtual void OnExit();

protected:
    /// A scene change has ended. One that kept this state's own request waiting does not count.
    virtual void OnSceneChanged(GameScene /*prevScene*/, GameScene /*newScene*/) {}

    /// If a change is running, asks again when that ends.
    void RequestScene(GameScene scene);

private:
    void HandleSceneChanged(GameScene prevScene, GameScene newScene);

    DateTime stateEnterTime;
    std::optional<GameScene> refusedScene;
};

}  // namespace Norvik
