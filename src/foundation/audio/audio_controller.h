#pragma once

#include "foundation/services/singleton_component.h"
#include "platform/host/audio_player.h"

namespace Norvik {

/// Plays the sound effects, and makes the players of the music.
class NV_AudioController final : public SingletonComponent<NV_AudioController> {
public:
    /// The names of the mixer groups.
    static constexpr auto EffectsGroup = "Effects";
    static constexpr auto BackgroundGroup = "Background";

    /// Overlapping sounds mix. No clip, no sound.
    void PlayOneShot(SoundClipPtr clip, float volumeScale = 1);

    /// A new player of the background group, on a child object that is the caller's to destroy.
    AudioPlayer& CreateAudioSource();
    AudioPlayer& GetAudioSource() { return CreateAudioSource(); }

private:
    void OnRegistered() override;

    Ref<AudioPlayer> fxAudioSource;
};

/// Plays the jingle of the loading screen.
class NV_AudioLogoController final : public SingletonComponent<NV_AudioLogoController> {
public:
    /// Ends when the jingle does.
    Task<> Play();
};

}  // namespace Norvik
