#pragma once

#include <list>
#include <optional>

#include "platform/host/audio.h"
#include "platform/scene/component.h"

inline namespace Platform {

/// Plays one clip at a time, and any number of one-shots over it. It falls silent when it is disabled or destroyed.
class AudioPlayer final : public Component {
public:
    const SoundClipPtr& Clip() const { return clip; }
    /// The clip and the loop take effect at the next `Play`.
    void SetClip(SoundClipPtr value) { clip = std::move(value); }
    void SetLoop(bool value) { loop = value; }

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = value; }
    /// One of `Audio::Group`.
    void SetGroup(const MixerGroup& value) { group = &value; }

    /// From the start. With no clip it only stops what was playing.
    void Play();
    /// At the player's volume times the scale. No clip, no sound.
    void PlayOneShot(SoundClipPtr sound, float volumeScale = 1);
    void Pause() { SetPaused(true); }
    void UnPause() { SetPaused(false); }
    void Stop();

    /// False while paused.
    bool IsPlaying() const;

private:
    struct OneShot {
        OneShot(SoundClipPtr clip, float gain, float scale)
            : playback(std::move(clip), gain * scale, false), scale(scale) {}

        Playback playback;
        float scale;
    };

    void OnFrame() override;
    void OnDisabled() override { Stop(); }
    void SetPaused(bool paused);
    float Gain() const;

    SoundClipPtr clip;
    bool loop = false;
    float volume = 1;
    const MixerGroup* group = nullptr;
    std::optional<Playback> current;
    std::list<OneShot> oneShots;
};

}  // namespace Platform
