#include "foundation/audio/audio_controller.h"

#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {

void NV_AudioController::OnRegistered() {
    fxAudioSource = GetObject().GetOrAdd<AudioPlayer>();
    fxAudioSource->SetGroup(Audio::Group(EffectsGroup));
}

void NV_AudioController::PlayOneShot(SoundClipPtr clip, float volumeScale) {
    fxAudioSource->PlayOneShot(std::move(clip), volumeScale);
}

AudioPlayer& NV_AudioController::CreateAudioSource() {
    AudioPlayer& player = Object::Create("audioSource", &GetObject()).Add<AudioPlayer>();
    player.SetGroup(Audio::Group(BackgroundGroup));
    return player;
}

Task<> NV_AudioLogoController::Play() {
    const SoundClipPtr jingle = AssetBundleManager::LoadAsset<SoundClip>({"sndlogo", "Jingle"});
    if (!jingle) co_return;

    // A player who has turned the sound effects off expects a silent start too.
    if (!EqualsIgnoreCase(AssetBundleManager::GetAssetBundleCurrentTheme("sndfx"), "Off")) {
        GetObject().GetOrAdd<AudioPlayer>().PlayOneShot(jingle);
    }
    co_await RealSeconds(std::ceil(jingle->duration * 1000) / 1000);
}

}  // namespace Norvik
