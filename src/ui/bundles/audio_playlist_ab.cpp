/*
 * Keeps a themed playlist going by checking its audio source in each frame. Play and Resume only
 * set a flag and ask for frames; OnFrame loads the assets when first needed and starts the next
 * clip once the source is silent.
 */
#include "ui/bundles/audio_playlist_ab.h"

#include "foundation/audio/audio_controller.h"

namespace Norvik::inline UI {

void NV_AudioPlaylistAB::OnCreated() {
    // Replaces the base class's immediate load: it hears of swaps but opens no file yet.
    playlistAddress.Listen(*this);
    if (playOnAwake) Play();
}

void NV_AudioPlaylistAB::LoadAssets() {
    loaded = true;
    if (!audioSource) audioSource = NV_AudioController::instance().CreateAudioSource();
    // If the new theme has no playlist, the old one goes on.
    if (auto found = playlistAddress.Load<NV_AudioPlaylist>(*this)) playlist = std::move(found);
    if (std::exchange(shouldPlayAfterReload, false)) Play();
}

void NV_AudioPlaylistAB::Play() {
    playing = true;
    SetWantsFrames(true);
}

void NV_AudioPlaylistAB::Stop() {
    audioClipIndex = 0;
    playing = false;
    if (audioSource) audioSource->Stop();
}

void NV_AudioPlaylistAB::Pause() {
    playing = false;
    if (audioSource) audioSource->Pause();
}

void NV_AudioPlaylistAB::Resume() {
    // The source continues first, since OnFrame would give a silent one the next clip.
    if (audioSource) audioSource->UnPause();
    playing = true;
    SetWantsFrames(true);
}

SoundClipPtr NV_AudioPlaylistAB::GetClip() {
    if (!playlist || playlist->clips.empty()) return nullptr;
    // With 3 clips and a stored index of 3, this gives 0 and stores 1. The remainder also keeps
    // the index in range when a new theme has fewer clips.
    const std::size_t index = audioClipIndex % playlist->clips.size();
    audioClipIndex = index + 1;
    return playlist->clips[index];
}

void NV_AudioPlaylistAB::OnFrame() {
    // Stopped or paused, it has nothing to look after until it plays again.
    if (!playing) return SetWantsFrames(false);
    if (!loaded) LoadAssets();
    if (!audioSource || audioSource->IsPlaying()) return;

    audioSource->SetClip(GetClip());
    audioSource->SetVolume(volumeScale);
    audioSource->Play();
}

void NV_AudioPlaylistAB::OnDestroyed() {
    Stop();
    if (audioSource) audioSource->GetObject().Destroy();
}

void NV_AudioPlaylistAB::OnAssetBundleAboutToChange() {
    // Stop clears the playing state, so this flag carries the wish to play over to LoadAssets
    // after the swap.
    shouldPlayAfterReload = true;
    Stop();
}

}  // namespace Norvik::inline UI
