/*
 * Loads themed sound clips and hands them to the audio controller, either for a component that
 * keeps its clip or for a single call by effect.
 */
#include "ui/bundles/audio_clip_ab.h"

#include "foundation/audio/audio_controller.h"
#include "platform/core/enum_names.h"

namespace Norvik::inline UI {

void AudioClipAB::Set(ABAddress address) {
    audioclipAddress.Set(std::move(address), *this);
    LoadAssets();
}

void AudioClipAB::LoadAssets() {
    clip = audioclipAddress.Load<SoundClip>(*this);
    // The flag is cleared even if playOnAwake is off, so a later theme swap replaces the clip
    // silently.
    if (std::exchange(firstLoad, false) && playOnAwake) PlayOneShot();
}

void AudioClipAB::PlayOneShot() {
    NV_AudioController::instance().PlayOneShot(clip, volumeScale);
}

void PlaySound(SoundEffect effect, float volumeScale) {
    NV_AudioController::instance().PlayOneShot(AssetBundleManager::LoadAsset<SoundClip>({"sndfx", NameOf(effect)}),
                                               volumeScale);
}

}  // namespace Norvik::inline UI
