#pragma once

#include <memory>
#include <string>

#include "platform/core/alarm.h"
#include "platform/core/event.h"
#include "platform/core/sound.h"

inline namespace Platform {

class SoundOutput;
class Voice;

/// A volume control over all the sounds that are routed to it.
struct MixerGroup {
    float volume = 1;
    bool muted = false;

    float Gain() const { return muted ? 0 : volume; }
};

/// The mixer. It is silent until told to use the machine's sound device, and stays so if there is none.
class Audio {
public:
    /// The device is opened when the first sound plays.
    static void UseDevice();

    /// Over all groups.
    static MixerGroup& Master();
    /// The group of that name, made on first use and valid for the whole run.
    static MixerGroup& Group(const std::string& name);

    /// Raised with the clip and its volume whenever one starts, heard or not.
    static Event<const SoundClip&, float>& OnStarted();

    /// Whether the device is open and playing, rather than stopped because nothing sounds.
    static bool IsDevicePlaying();
};

/// One playing of a clip. With no sound device it lasts as long by the app's real-time clock. Its end is an alarm, so
/// that whoever waits for it hears of it in time.
class Playback {
public:
    Playback(SoundClipPtr clip, float volume, bool loop);
    Playback(const Playback&) = delete;
    Playback& operator=(const Playback&) = delete;
    ~Playback();

    void SetVolume(float volume);
    void SetPaused(bool paused);

    bool IsPaused() const { return paused; }
    bool HasEnded() const;

private:
    SoundClipPtr clip;
    float volume;
    bool loop;
    bool paused = false;
    double secondsBeforePause = 0;
    double resumedAt;
    std::shared_ptr<SoundOutput> output;  ///< Outlives the voice.
    std::unique_ptr<Voice> voice;
    Alarm end;

    void SetEndAlarm();
};

}  // namespace Platform
