#include "foundation/audio/playlist_audio_controller.h"

#include "foundation/states/scene_controller.h"
#include "monetization/ads/ad_controller.h"
#include "ui/bundles/audio_playlist_ab.h"

namespace Norvik {

void NV_PlaylistAudioController::Pause() {
    nv_playlist->Pause();
}

void NV_PlaylistAudioController::Resume() {
    if (MayPlay()) nv_playlist->Resume();
}

void NV_PlaylistAudioController::OnEnabled() {
    SceneController::OnSceneChanged->Add(whileEnabled, [this](GameScene, GameScene) { Refresh(); });
    NV_AdController::OnShowingAd->Add(whileEnabled, [this] { SetAdActive(true); });
    NV_AdController::OnShowingAdFinished->Add(whileEnabled, [this] { SetAdActive(false); });
}

void NV_PlaylistAudioController::OnPause(bool paused) {
    appIsPaused = paused;
    Refresh();
}

void NV_PlaylistAudioController::SetAdActive(bool active) {
    adIsActive = active;
    Refresh();
}

void NV_PlaylistAudioController::Refresh() {
    MayPlay() ? Resume() : Pause();
}

bool NV_PlaylistAudioController::MayPlay() const {
    return *SceneController::currentScene == GameScene::GamePlay && !adIsActive && !appIsPaused;
}

}  // namespace Norvik
