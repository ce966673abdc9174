#include "platform/host/sound_output.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>
#include <utility>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/core/dispatcher.h"
#include "platform/host/sdl.h"
#include "platform/host/wave_tune.h"

inline namespace Platform {
namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int ChannelCount = 32;

/// A longer clip is converted bit by bit as it plays, and forgotten afterwards.
constexpr double LongestKeptSeconds = 8;
/// The music's own device asks for more at most this far apart: a pause or a change of volume is heard that much later
/// at most. Its buffer is the longest power of two of samples, as SDL wants, that lasts no longer, so that a tune of
/// 16 kHz wakes the device four times a second.
constexpr double MusicBufferSeconds = 0.3;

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

/// Bytes held in memory.
class BytesStream final : public ByteStream {
public:
    explicit BytesStream(std::string bytes) : bytes(std::move(bytes)) {}

    std::uint64_t Size() const override { return bytes.size(); }
    std::uint64_t Position() const override { return position; }
    void Seek(std::uint64_t offset) override { position = std::min<std::uint64_t>(offset, bytes.size()); }
    std::size_t Read(char* into, std::size_t count) override {
        const std::size_t read = bytes.copy(into, count, position);
        position += read;
        return read;
    }

private:
    std::string bytes;
    std::uint64_t position = 0;
};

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

/// The device that the mixer has opened, the first that this program opens.
SDL_AudioDeviceID MixerDeviceId() {
    constexpr SDL_AudioDeviceID MostDevices = 64;
    for (SDL_AudioDeviceID candidate = 2; candidate < MostDevices; ++candidate) {
        if (SDL_GetAudioDeviceStatus(candidate) != SDL_AUDIO_STOPPED) return candidate;
    }
    return 0;
}

/// An open device, stopped while no voice on it sounds. Pausing it in SDL 2 would leave its thread writing silence to
/// the sound system, so a stopped device is also held locked, which keeps that thread waiting, at no cost, until a
/// sound starts again. Whatever was queued before plays out; a sound that starts begins at its first sample.
class Device {
public:
    explicit Device(SDL_AudioDeviceID id) : id(id) {}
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

    /// Runs the change while the device's thread is not filling it.
    template <class Change>
    void WhileLocked(Change change) {
        if (!stopped) SDL_LockAudioDevice(id);
        change();
        if (!stopped) SDL_UnlockAudioDevice(id);
    }

private:
    SDL_AudioDeviceID id;
    bool stopped = false;
};

/// The device finishes a sound on its own thread, and the main thread, which may be asleep, must hear of it.
void WakeTheApp(int = 0) {
    Dispatcher::Wake();
}

/// A device of the music's own, opened at the rate and in the samples of its file, so that nothing in this program
/// converts them, and with a buffer long enough that it wakes only a few times a second. The sound system mixes it with
/// the mixer's device. It plays one tune at a time, or none, and keeps playing tunes of that format.
class MusicDevice {
public:
    /// Answers none where the sound system has no room for a second device, as SDL's dummy device has not.
    static std::unique_ptr<MusicDevice> Open(const WaveFormat& format) {
        auto opened = std::unique_ptr<MusicDevice>(new MusicDevice(format));
        SDL_AudioSpec wanted{};
        wanted.freq = format.rate;
        wanted.format = format.bytesPerSample == 1 ? AUDIO_U8 : AUDIO_S16LSB;
        wanted.channels = static_cast<Uint8>(format.channels);
        wanted.samples = static_cast<Uint16>(
            std::bit_floor(static_cast<unsigned>(std::clamp(format.rate * MusicBufferSeconds, 256.0, 16384.0))));
        wanted.callback = Fill;
        wanted.userdata = opened.get();
        SDL_AudioSpec given{};
        // Where the system cannot take these samples, SDL converts them.
        opened->id = SDL_OpenAudioDevice(nullptr, 0, &wanted, &given, 0);
        if (opened->id == 0) return nullptr;
        opened->device.emplace(opened->id);
        opened->device->SetStopped(true);
        return opened;
    }
    MusicDevice(const MusicDevice&) = delete;
    MusicDevice& operator=(const MusicDevice&) = delete;
    ~MusicDevice() {
        if (id == 0) return;
        device.reset();
        SDL_CloseAudioDevice(id);
    }

    bool Plays(const WaveFormat& other) const { return format.SoundsLike(other); }
    bool IsStopped() const { return device->IsStopped(); }
    void SetStopped(bool stop) { device->SetStopped(stop); }

    /// None for silence. Whatever was queued of the tune before plays out.
    void SetTune(WaveTune* value, std::atomic<bool>* ended) {
        device->WhileLocked([&] {
            tune = value;
            tuneEnded = ended;
        });
    }

private:
    explicit MusicDevice(const WaveFormat& format) : format(format) {}

    static void SDLCALL Fill(void* self, Uint8* into, int bytes) {
        auto& device = *static_cast<MusicDevice*>(self);
        if (!device.tune) {
            std::memset(into, device.format.bytesPerSample == 1 ? 0x80 : 0, static_cast<std::size_t>(bytes));
        } else if (!device.tune->Fill(into, static_cast<std::size_t>(bytes)) && !device.tuneEnded->exchange(true)) {
            WakeTheApp();
        }
    }

    WaveFormat format;
    SDL_AudioDeviceID id = 0;
    std::optional<Device> device;
    /// The device's thread reads them, while the main thread holds the device locked or changes them with it locked.
    WaveTune* tune = nullptr;
    std::atomic<bool>* tuneEnded = nullptr;
};

/// What a voice tells its output.
class VoiceOwner {
public:
    virtual void Changed() = 0;

protected:
    ~VoiceOwner() = default;
};

/// A channel of the mixer, reserved for as long as a voice lives.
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

/// A long clip, played as it is read. One plays at a time.
class MusicVoice : public Voice {
public:
    MusicVoice(const MusicVoice*& holder, VoiceOwner& owner) : holder(holder), owner(owner) { holder = this; }
    ~MusicVoice() override {
        holder = nullptr;
        owner.Changed();
    }
    MusicVoice(const MusicVoice&) = delete;
    MusicVoice& operator=(const MusicVoice&) = delete;

    /// Playing, and not paused.
    virtual bool IsSounding() const = 0;
    /// Whether it plays on the mixer's device, rather than on the music's own.
    virtual bool IsMixed() const = 0;

protected:
    VoiceOwner& Owner() const { return owner; }

private:
    const MusicVoice*& holder;
    VoiceOwner& owner;
};

/// Played by the mixer, which converts it to its device's rate, from its file where it can, else from a copy of its
/// bytes.
class StreamVoice final : public MusicVoice {
public:
    StreamVoice(const MusicVoice*& holder, VoiceOwner& owner, std::unique_ptr<ByteStream> stream, float volume,
                bool loop)
        : MusicVoice(holder, owner),
          stream(std::move(stream)),
          reader(ReaderOf(*this->stream)),
          music(Mix_LoadMUS_RW(reader.get(), SDL_FALSE), Mix_FreeMusic) {
        if (!music) ThrowSdlError("Not a sound");
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override {
        paused ? Mix_PauseMusic() : Mix_ResumeMusic();
        Owner().Changed();
    }
    bool HasEnded() const override { return Mix_PlayingMusic() == 0; }
    bool IsSounding() const override { return Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0; }
    bool IsMixed() const override { return true; }

private:
    std::unique_ptr<ByteStream> stream;
    Reader reader;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

/// Played on the music's own device.
class TuneVoice final : public MusicVoice {
public:
    TuneVoice(const MusicVoice*& holder, VoiceOwner& owner, MusicDevice& device, std::unique_ptr<WaveTune> played)
        : MusicVoice(holder, owner), device(device), tune(std::move(played)) {
        device.SetTune(tune.get(), &ended);
    }
    ~TuneVoice() override { device.SetTune(nullptr, nullptr); }

    void SetVolume(float volume) override { tune->SetVolume(volume); }
    void SetPaused(bool value) override {
        paused = value;
        Owner().Changed();
    }
    bool HasEnded() const override { return ended; }
    bool IsSounding() const override { return !paused && !ended; }
    bool IsMixed() const override { return false; }

private:
    MusicDevice& device;
    std::unique_ptr<WaveTune> tune;
    bool paused = false;
    std::atomic<bool> ended = false;
};

class MixerOutput : public SoundOutput, private VoiceOwner {
public:
    MixerOutput() {
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) ThrowSdlError("No sound");
        Mix_AllocateChannels(ChannelCount);
        Mix_ChannelFinished(WakeTheApp);
        Mix_HookMusicFinished([] { WakeTheApp(); });
        device.emplace(MixerDeviceId());
        device->SetStopped(true);
    }

    ~MixerOutput() override {
        musicDevice.reset();
        device.reset();
        Mix_ChannelFinished(nullptr);
        Mix_HookMusicFinished(nullptr);
        kept.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Voice> Play(const SoundClipPtr& clip, float volume, bool loop) override {
        std::unique_ptr<Voice> voice;
        try {
            voice = Start(clip, volume, loop);
        } catch (...) {
            Changed();
            throw;
        }
        Changed();
        return voice;
    }

    bool IsSilent() const override { return device->IsStopped() && (!musicDevice || musicDevice->IsStopped()); }

private:
    std::unique_ptr<Voice> Start(const SoundClipPtr& clip, float volume, bool loop) {
        if (clip->duration > LongestKeptSeconds && !music) return StartMusic(*clip, volume, loop);
        const auto free = std::ranges::find(channelTaken, false);
        if (free == channelTaken.end()) return nullptr;
        const int channel = static_cast<int>(free - channelTaken.begin());
        return std::make_unique<ChannelVoice>(channel, *free, static_cast<VoiceOwner&>(*this), SamplesOf(clip), volume,
                                              loop);
    }

    /// Reads the clip as it plays, from its file where it can, else from a copy of its bytes: on the music's own
    /// device where its samples are plain and the sound system has room for it, else through the mixer.
    std::unique_ptr<Voice> StartMusic(const SoundClip& clip, float volume, bool loop) {
        std::unique_ptr<ByteStream> stream = clip.stream ? clip.stream() : std::make_unique<BytesStream>(clip.read());
        VoiceOwner& owner = *this;
        if (const auto format = ReadWaveFormat(*stream); format && MusicDeviceFor(*format)) {
            auto tune = std::make_unique<WaveTune>(std::move(stream), *format, loop, volume);
            return std::make_unique<TuneVoice>(music, owner, *musicDevice, std::move(tune));
        }
        stream->Seek(0);
        return std::make_unique<StreamVoice>(music, owner, std::move(stream), volume, loop);
    }

    /// Keeps the device open for the next tune of the same format.
    MusicDevice* MusicDeviceFor(const WaveFormat& format) {
        if (!musicDevice || !musicDevice->Plays(format)) {
            musicDevice.reset();
            musicDevice = MusicDevice::Open(format);
        }
        return musicDevice.get();
    }

    /// Stops each device once no voice on it sounds: none is playing, or each that is has been paused.
    void Changed() override {
        const bool tuneSounding = music && !music->IsMixed() && music->IsSounding();
        bool sounding = music && music->IsMixed() && music->IsSounding();
        for (int channel = 0; channel < ChannelCount && !sounding; ++channel) {
            sounding = channelTaken[static_cast<std::size_t>(channel)] && Mix_Playing(channel) != 0 &&
                       Mix_Paused(channel) == 0;
        }
        device->SetStopped(!sounding);
        if (musicDevice) musicDevice->SetStopped(!tuneSounding);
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
    std::unique_ptr<MusicDevice> musicDevice;
    std::map<std::weak_ptr<const SoundClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> kept;
    std::array<bool, ChannelCount> channelTaken{};
    const MusicVoice* music = nullptr;
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
    return std::make_unique<MixerOutput>();
}

}  // namespace Platform
