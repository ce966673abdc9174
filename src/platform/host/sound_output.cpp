#include "platform/host/sound_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/dispatcher.h"
#include "platform/host/sdl.h"

inline namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;

/// A longer clip is converted bit by bit as it plays, and forgotten afterwards.
constexpr double LongestKeptSeconds = 8;

int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0F, 1.0F) * MIX_MAX_VOLUME));
}

/// Ours to close, since the mixer forgets to when a file is very short.
using Reader = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

ByteStream& StreamOf(SDL_RWops* reader) {
    return *static_cast<ByteStream*>(reader->hidden.unknown.data1);
}

Reader ReaderOf(const std::string& bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Reads the stream as the mixer asks, on its thread. The stream must outlive the reader.
Reader ReaderOf(ByteStream& stream) {
    SDL_RWops* reader = SDL_AllocRW();
    if (!reader) ThrowSdlError("No memory");
    reader->type = SDL_RWOPS_UNKNOWN;
    reader->hidden.unknown.data1 = &stream;
    reader->size = [](SDL_RWops* self) { return static_cast<Sint64>(StreamOf(self).Size()); };
    reader->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        ByteStream& stream = StreamOf(self);
        const Sint64 from = whence == RW_SEEK_SET   ? 0
                            : whence == RW_SEEK_CUR ? static_cast<Sint64>(stream.Position())
                                                    : static_cast<Sint64>(stream.Size());
        if (from + offset < 0) return SDL_SetError("Seeking before the start");
        try {
            stream.Seek(static_cast<std::uint64_t>(from + offset));
            return static_cast<Sint64>(stream.Position());
        } catch (const std::exception& error) {
            return SDL_SetError("%s", error.what());
        }
    };
    reader->read = [](SDL_RWops* self, void* into, std::size_t size, std::size_t count) -> std::size_t {
        if (size == 0) return 0;
        try {
            return StreamOf(self).Read(static_cast<char*>(into), size * count) / size;
        } catch (const std::exception& error) {
            SDL_SetError("%s", error.what());
            return 0;
        }
    };
    reader->write = [](SDL_RWops*, const void*, std::size_t, std::size_t) -> std::size_t {
        SDL_SetError("Read only");
        return 0;
    };
    reader->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return {reader, SDL_RWclose};
}

/// The mixer's one device, stopped while no voice sounds. Pausing it in SDL 2 would leave its thread writing silence
/// to the sound system, so a stopped device is also held locked, which keeps that thread waiting, at no cost, until a
/// sound starts again. Whatever was queued before plays out; a sound that starts begins at its first sample.
class Device {
public:
    /// Finds the device that the mixer has opened, the only one that this program opens.
    Device() {
        constexpr SDL_AudioDeviceID MostDevices = 64;
        for (SDL_AudioDeviceID candidate = 2; candidate < MostDevices && id == 0; ++candidate) {
            if (SDL_GetAudioDeviceStatus(candidate) != SDL_AUDIO_STOPPED) id = candidate;
        }
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    ~Device() { SetStopped(false); }

    bool IsStopped() const { return stopped; }

    void SetStopped(bool stop) {
        if (id == 0 || std::exchange(stopped, stop) == stop) return;
        if (stop) {
            SDL_PauseAudioDevice(id, 1);
            SDL_LockAudioDevice(id);
        } else {
            SDL_UnlockAudioDevice(id);
            SDL_PauseAudioDevice(id, 0);
        }
    }

private:
    SDL_AudioDeviceID id = 0;
    bool stopped = false;
};

/// What a voice tells its output.
class VoiceOwner {
public:
    virtual void Changed() = 0;

protected:
    ~VoiceOwner() = default;
};

/// A channel of the mixer, or its one stream, reserved for as long as a voice lives.
class Reservation {
public:
    Reservation(bool& taken, VoiceOwner& owner) : taken(taken), owner(owner) { taken = true; }
    ~Reservation() {
        taken = false;
        owner.Changed();
    }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

    VoiceOwner& Owner() const { return owner; }

private:
    bool& taken;
    VoiceOwner& owner;
};

class ChannelVoice : public Voice {
public:
    ChannelVoice(int channel, bool& taken, VoiceOwner& owner, std::shared_ptr<Mix_Chunk> samples, float volume,
                 bool loop)
        : channel(channel), reservation(taken, owner), samples(std::move(samples)) {
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, this->samples.get(), loop ? -1 : 0);
    }
    ~ChannelVoice() override { Mix_HaltChannel(channel); }

    void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
    void SetPaused(bool paused) override {
        paused ? Mix_Pause(channel) : Mix_Resume(channel);
        reservation.Owner().Changed();
    }
    bool HasEnded() const override { return Mix_Playing(channel) == 0; }

private:
    int channel;
    Reservation reservation;
    std::shared_ptr<Mix_Chunk> samples;
};

/// Reads the clip as it plays, from its file where it can, else from a copy of its bytes.
class StreamVoice : public Voice {
public:
    StreamVoice(bool& taken, VoiceOwner& owner, const SoundClip& clip, float volume, bool loop)
        : reservation(taken, owner),
          stream(clip.stream ? clip.stream() : nullptr),
          bytes(stream ? std::string() : clip.read()),
          reader(stream ? ReaderOf(*stream) : ReaderOf(bytes)),
          music(Mix_LoadMUS_RW(reader.get(), SDL_FALSE), Mix_FreeMusic) {
        if (!music) ThrowSdlError("Not a sound");
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        reservation.Owner().Changed();
    }
    bool HasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    Reservation reservation;
    std::unique_ptr<ByteStream> stream;
    std::string bytes;
    Reader reader;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

/// The device finishes a sound on its own thread, and the main thread, which may be asleep, must hear of it.
void WakeTheApp(int = 0) {
    Dispatcher::Wake();
}

class MixerOutput : public SoundOutput, private VoiceOwner {
public:
    MixerOutput() {
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) ThrowSdlError("No sound");
        Mix_AllocateChannels(ChannelCount);
        Mix_ChannelFinished(WakeTheApp);
        Mix_HookMusicFinished([] { WakeTheApp(); });
        device.emplace();
        device->SetStopped(true);
    }

    ~MixerOutput() override {
        device.reset();
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        kept.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Voice> Play(const SoundClipPtr& clip, float volume, bool loop) override {
        device->SetStopped(false);
        std::unique_ptr<Voice> voice;
        try {
            voice = Start(clip, volume, loop);
        } catch (...) {
            Changed();
            throw;
        }
        if (!voice) Changed();
        return voice;
    }

    bool IsSilent() const override { return device->IsStopped(); }

private:
    std::unique_ptr<Voice> Start(const SoundClipPtr& clip, float volume, bool loop) {
        if (clip->duration > LongestKeptSeconds && !streamTaken) {
            return std::make_unique<StreamVoice>(streamTaken, static_cast<VoiceOwner&>(*this), *clip, volume, loop);
        }
        const auto free = std::ranges::find(channelTaken, false);
        if (free == channelTaken.end()) return nullptr;
        const int channel = static_cast<int>(free - channelTaken.begin());
        return std::make_unique<ChannelVoice>(channel, *free, static_cast<VoiceOwner&>(*this), SamplesOf(clip), volume,
                                              loop);
    }

    /// Stops the device once no voice sounds: none is playing, or each that is has been paused.
    void Changed() override {
        bool sounding = streamTaken && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
        for (int channel = 0; channel < ChannelCount && !sounding; ++channel) {
            sounding = channelTaken[static_cast<std::size_t>(channel)] && Mix_Playing(channel) != 0 &&
                       Mix_Paused(channel) == 0;
        }
        device->SetStopped(!sounding);
    }

    std::shared_ptr<Mix_Chunk> SamplesOf(const SoundClipPtr& clip) {
        std::erase_if(kept, [](const auto& entry) { return entry.first.expired(); });
        if (const auto found = kept.find(clip); found != kept.end()) return found->second;

        const std::string bytes = clip->read();
        std::shared_ptr<Mix_Chunk> samples(Mix_LoadWAV_RW(ReaderOf(bytes).get(), SDL_FALSE), Mix_FreeChunk);
        if (!samples) ThrowSdlError("Not a sound");
        if (clip->duration <= LongestKeptSeconds) kept.emplace(clip, samples);
        return samples;
    }

    SdlSubsystem audio{SDL_INIT_AUDIO};
    std::optional<Device> device;
    std::map<std::weak_ptr<const SoundClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> kept;
    std::array<bool, ChannelCount> channelTaken{};
    bool streamTaken = false;
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
    return std::make_unique<MixerOutput>();
}

}  // namespace Platform
