#include "platform/host/audio.h"

#include <map>

#include <fmt/format.h>

#include "platform/core/console.h"
#include "platform/core/static.h"
#include "platform/core/time.h"
#include "platform/host/sound_output.h"

inline namespace Platform {
namespace {

struct Mixer {
    bool shouldOpen = false;
    std::shared_ptr<SoundOutput> output;
    MixerGroup master;
    std::map<std::string, MixerGroup> groups;
    Event<const SoundClip&, float> onStarted;
};

Static<Mixer> mixer;

std::shared_ptr<SoundOutput> Output() {
    if (std::exchange(mixer->shouldOpen, false)) {
        try {
            mixer->output = SoundOutput::Open();
        } catch (const std::exception& error) {
            Console::Log(error.what());
        }
    }
    return mixer->output;
}

}  // namespace

void Audio::UseDevice() {
    mixer->shouldOpen = !mixer->output;
}

MixerGroup& Audio::Master() {
    return mixer->master;
}

MixerGroup& Audio::Group(const std::string& name) {
    return mixer->groups[name];
}

Event<const SoundClip&, float>& Audio::OnStarted() {
    return mixer->onStarted;
}

bool Audio::IsDevicePlaying() {
    return mixer->output && !mixer->output->IsSilent();
}

Playback::Playback(SoundClipPtr clip, float volume, bool loop)
    : clip(std::move(clip)), volume(volume), loop(loop), resumedAt(Time::Real()), output(Output()) {
    try {
        if (output) voice = output->Play(this->clip, volume, loop);
    } catch (const std::exception& error) {
        Console::Error(fmt::format("The sound {} cannot be played: {}", this->clip->name, error.what()));
    }
    SetEndAlarm();
    Audio::OnStarted().Raise(*this->clip, volume);
}

Playback::~Playback() = default;

void Playback::SetVolume(float newVolume) {
    if (std::exchange(volume, newVolume) != newVolume && voice) voice->SetVolume(volume);
}

void Playback::SetPaused(bool pause) {
    if (std::exchange(paused, pause) == pause) return;
    if (paused) secondsBeforePause += Time::Real() - resumedAt;
    resumedAt = Time::Real();
    if (voice) voice->SetPaused(paused);
    SetEndAlarm();
}

void Playback::SetEndAlarm() {
    if (paused || loop) return end.Clear();
    end.SetRealTime(resumedAt + clip->duration - secondsBeforePause);
}

bool Playback::HasEnded() const {
    if (voice) return voice->HasEnded();
    return !loop && secondsBeforePause + (paused ? 0 : Time::Real() - resumedAt) >= clip->duration;
}

}  // namespace Platform
