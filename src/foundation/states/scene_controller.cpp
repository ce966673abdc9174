/*
 * Runs scene changes as a coroutine: announce the change, load the scene, update the static scene
 * fields, then raise `OnSceneChanged`. The flag `sceneChangeInProgress` lets one change through at
 * a time; it is set before the coroutine is called and cleared before the listeners of
 * `OnSceneChanged` hear of the end. Spinner requests have a gate of their own in `activeSpinner`,
 * which does not depend on scene changes.
 */
#include "foundation/states/scene_controller.h"

#include "foundation/logging/debug.h"
#include "platform/scene/scenes.h"
#include "ui/loading/fullscreen_loading.h"
#include "ui/loading/loading_overlay.h"

namespace Norvik {
namespace {

constexpr const char* LogCategory = "SCENE";
/// Lets the new scene lay itself out before it is revealed.
constexpr double SettleSeconds = 0.1;
/// The loading screen's picture, which fills the screen.
constexpr std::string_view SplashName = "Splash";

// Searches active root objects only. With no match, `LoadBehindFade` fades the overlay in instead.
Ref<Object> FindSplash() {
    for (const Ref<Object>& root : Object::Roots()) {
        if (root && root->IsActive() && root->Name() == SplashName) return root;
    }
    return nullptr;
}

}  // namespace

bool SceneController::RequestSceneChange(GameScene nextScene, float delay) {
    if (sceneChangeInProgress) return false;
    if (!Scenes::Exists(NameOf(nextScene))) {
        Debug::LogCustomError("There is no such scene", LogCategory, NameOf(nextScene));
        return false;
    }
    // Set before `ChangeScene` is called, so a listener of `OnSceneChangeRequest` that asks for
    // another change is refused.
    sceneChangeInProgress = true;
    ChangeScene(nextScene, delay);
    return true;
}

Task<> SceneController::ChangeScene(GameScene next, float delay) {
    // Taken before the delay, so the logged duration covers the delay and the fades as well as the
    // load.
    const double loadStart = Time::Real();
    Debug::LogCustom("Loading", LogCategory, NameOf(next));
    OnSceneChangeRequest->Raise(next);
    if (delay > 0) co_await Seconds(delay);

    *previousScene = ParseEnum<GameScene>(Scenes::ActiveName()).value_or(GameScene::Null);
    // At launch `currentScene` is still Null, so the loading screen is loaded without a fade.
    // After the consent scene it is faded in like the others.
    const bool plain = next == GameScene::LoadingScreen && *currentScene != GameScene::GDPR;
    try {
        co_await (plain ? LoadPlainly(next) : LoadBehindFade(next));
    } catch (const std::exception& error) {
        // A load that throws is logged and the change still ends. Otherwise
        // `sceneChangeInProgress` would stay true and every later request would be refused.
        Debug::LogException(error, ExceptionSource::NV);
    }

    *currentScene = next;
    // Must come before `OnSceneChanged` is raised, or a request made by a listener would be
    // refused.
    sceneChangeInProgress = false;
    const TimeSpan duration = TimeSpan::FromSeconds(Time::Real() - loadStart);
    Debug::LogCustom(Format("Loaded ({0:s\\.fff})", duration), LogCategory, NameOf(next));
    OnSceneChanged->Raise(*previousScene, next);
}

Task<> SceneController::LoadPlainly(GameScene next) {
    const auto load = Scenes::LoadAsync(NameOf(next));
    co_await Until([&] { return load->IsDone(); });
}

Task<> SceneController::LoadBehindFade(GameScene next) {
    NV_LoadingOverlay& overlay = NV_LoadingOverlay::instance();
    // The loading screen hides the load as well as the cover would, and dissolves into the new scene, which is
    // revealed too gradually to need time to settle.
    const Ref<Object> splash = *currentScene == GameScene::LoadingScreen ? FindSplash() : nullptr;
    if (splash) {
        std::vector<Ref<Object>> lent;
        if (NV_FullscreenLoading::instanceNotNull() && !NV_FullscreenLoading::instance().GetObject().Parent()) {
            lent.emplace_back(NV_FullscreenLoading::instance().GetObject());
        }
        overlay.CoverWith(splash, std::move(lent));
    } else {
        co_await overlay.FadeIn();
    }
    // Activation is held so that the new scene waits behind the cover. `IsDone` is awaited only
    // after activation has been allowed.
    const auto load = Scenes::LoadAsync(NameOf(next), Scenes::Activation::Held);
    co_await Until([&] { return load->Progress() >= SceneLoad::Ready; });
    load->AllowActivation();
    co_await Until([&] { return load->IsDone(); });
    if (!splash) co_await Seconds(SettleSeconds);
    co_await NV_LoadingOverlay::instance().FadeOut();
}

bool SceneController::RequestSpinner(SpinnerType type) {
    const bool starting = type != SpinnerType::off;
    // While a spinner is on, a second start is refused, even one of the same type. Without a
    // listener nothing is recorded, so `activeSpinner` does not claim a spinner that nobody shows.
    if (starting && (activeSpinner != SpinnerType::off || !StartSpinnerRequest->HasListeners())) return false;
    activeSpinner = type;
    // The event carries no type, so `activeSpinner` has to be set first for listeners to read.
    // Turning the spinner off raises no event here.
    if (starting) StartSpinnerRequest->Raise();
    return true;
}

}  // namespace Norvik
