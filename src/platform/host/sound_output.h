#pragma once

#include <memory>

#include "platform/core/sound.h"

inline namespace Platform {

/// One clip as it sounds. Destroying it cuts the sound off.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(float volume) = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool HasEnded() const = 0;
};

/// The machine's sound device.
class SoundOutput {
public:
    /// Throws when there is none.
    static std::unique_ptr<SoundOutput> Open();

    virtual ~SoundOutput() = default;

    /// Throws when the clip cannot be read; answers none when too many sounds play. A voice must not outlive the
    /// output.
    virtual std::unique_ptr<Voice> Play(const SoundClipPtr& clip, float volume, bool loop) = 0;

    /// Whether the device is stopped, as it is while no sound plays, or all that do are paused. A clip that has played
    /// to its end counts until its voice is destroyed.
    virtual bool IsSilent() const = 0;
};

}  // namespace Platform
