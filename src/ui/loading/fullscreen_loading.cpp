/*
 * Shows the indicator on registration and at scene change requests, and hides it once a scene
 * other than the loading screen has arrived. Hiding takes time: the object stays active and counts
 * as shown until the indicator calls back at the end of its fade. Both scene subscriptions live in
 * sceneListeners, so resetting that ends them together.
 */
#include "ui/loading/fullscreen_loading.h"

#include "foundation/display/fix_scale_factor.h"
#include "foundation/states/scene_controller.h"
#include "ui/layers.h"

namespace Norvik::inline UI {

void NV_FullscreenLoading::Show() {
    if (std::exchange(isShown, true)) return;
    SetActive(true);
    loadingIndicator->Show(true);
}

void NV_FullscreenLoading::Hide() {
    loadingIndicator->Hide(Guarded([this] {
        isShown = false;
        SetActive(false);
    }));
}

void NV_FullscreenLoading::SetParent(Object& parent, bool destroyParent) {
    // Read before the move, after which Parent() would give the new parent. The old one is
    // destroyed last, so that this object does not go down with it.
    const Ref<Object> former = GetObject().Parent();
    GetObject().SetParent(&parent, Keep::WorldPlace);
    if (destroyParent && former) former->Destroy();
}

void NV_FullscreenLoading::OnRegistered() {
    if (doNotDestroyParent && GetObject().Parent()) GetObject().Parent()->KeepAcrossScenes();
    Show();
    SceneController::OnSceneChangeRequest->Add(sceneListeners, [this](GameScene) { Show(); });
    SceneController::OnSceneChanged->Add(
        sceneListeners, [this](GameScene previous, GameScene next) { OnSceneChanged(previous, next); });
}

void NV_FullscreenLoading::OnSceneChanged(GameScene previous, GameScene next) {
    if (next == GameScene::LoadingScreen) return;
    // The Hide below still runs for this change, but later requests no longer reach Show.
    if (previous == GameScene::LoadingScreen && disableAfterLoading) sceneListeners.Reset();
    Hide();
}

View FullscreenLoadingView(NV_FullscreenLoading& loading) {
    constexpr Vec2 BelowTheLogo{0.5, 0.2};
    return ScaledCanvas(
        Layers::SplashIndicator,
        Template(LoadingIndicatorView).Anchors(BelowTheLogo, BelowTheLogo).Bind(loading.loadingIndicator));
}

}  // namespace Norvik::inline UI
