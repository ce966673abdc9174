#include "platform/host/audio_player.h"

#include <algorithm>

inline namespace Platform {

void AudioPlayer::Play() {
    current.reset();
    if (!clip) return;
    current.emplace(clip, Gain(), loop);
    SetWantsFrames(true);
}

void AudioPlayer::PlayOneShot(SoundClipPtr sound, float volumeScale) {
    if (!sound) return;
    oneShots.emplace_back(std::move(sound), Gain(), volumeScale);
    SetWantsFrames(true);
}

void AudioPlayer::Stop() {
    current.reset();
    oneShots.clear();
}

bool AudioPlayer::IsPlaying() const {
    const auto sounds = [](const Playback& playback) { return !playback.IsPaused() && !playback.HasEnded(); };
    return (current && sounds(*current)) || std::ranges::any_of(oneShots, sounds, &OneShot::playback);
}

void AudioPlayer::OnFrame() {
    if (current && current->HasEnded()) current.reset();
    oneShots.remove_if([](const OneShot& shot) { return shot.playback.HasEnded(); });
    // A player that holds nothing has no volume to follow until it plays again.
    if (!current && oneShots.empty()) return SetWantsFrames(false);

    if (current) current->SetVolume(Gain());
    for (OneShot& shot : oneShots) shot.playback.SetVolume(Gain() * shot.scale);
}

void AudioPlayer::SetPaused(bool paused) {
    if (current) current->SetPaused(paused);
    for (OneShot& shot : oneShots) shot.playback.SetPaused(paused);
}

float AudioPlayer::Gain() const {
    return volume * Audio::Master().Gain() * (group ? group->Gain() : 1);
}

}  // namespace Platform
