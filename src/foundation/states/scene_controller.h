#pragma once

#include "foundation/services/singleton_component.h"
#include "foundation/states/game_scene.h"
#include "platform/core/event.h"

namespace Norvik {

enum class SpinnerType { off, standard, blocking };

/// Changes scenes, one change at a time, behind the loading overlay's fade.
class SceneController final : public SingletonComponent<SceneController> {
public:
    /// With the scene about to be loaded.
    static inline Static<Event<GameScene>> OnSceneChangeRequest;
    /// With the scene left and the scene reached. A listener may request the next change at once.
    static inline Static<Event<GameScene, GameScene>> OnSceneChanged;
    static inline Static<Event<>> StartSpinnerRequest;

    static inline Static<GameScene, GameScene::Null> previousScene;
    /// Null until the first change has ended.
    static inline Static<GameScene, GameScene::Null> currentScene;

    /// False, with no effect, while a change is running.
    bool RequestSceneChange(GameScene nextScene, float delay = 0);
    bool IsChangingScene() const { return sceneChangeInProgress; }

    /// Raises `OnSceneChanged` without loading anything.
    static void SimulateSceneChange(GameScene previous, GameScene next) { OnSceneChanged->Raise(previous, next); }

    /// One spinner at a time, and only if somebody is there to show it. Turning it off always succeeds.
    bool RequestSpinner(SpinnerType type);
    SpinnerType activeSpinner = SpinnerType::off;

private:
    Task<> ChangeScene(GameScene next, float delay);
    Task<> LoadPlainly(GameScene next);
    Task<> LoadBehindFade(GameScene next);

    bool sceneChangeInProgress = false;
};

}  // namespace Norvik
