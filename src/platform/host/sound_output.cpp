#include "platform/host/sound_output.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>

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

/// A channel of the mixer, or its one stream, reserved for as long as a voice lives.
class Reservation {
public:
    explicit Reservation(bool& taken) : taken(taken) { taken = true; }
    ~Reservation() { taken = false; }
    Reservation(const Reservation&) = delete;
    Reservation& operator=(const Reservation&) = delete;

private:
    bool& taken;
};

class ChannelVoice : public Voice {
public:
    ChannelVoice(int channel, bool& taken, std::shared_ptr<Mix_Chunk> samples, float volume, bool loop)
        : channel(channel), reservation(taken), samples(std::move(samples)) {
        Mix_Volume(channel, MixerVolume(volume));
        Mix_PlayChannel(channel, this->samples.get(), loop ? -1 : 0);
    }
    ~ChannelVoice() override { Mix_HaltChannel(channel); }

    void SetVolume(float volume) override { Mix_Volume(channel, MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_Pause(channel) : Mix_Resume(channel); }
    bool HasEnded() const override { return Mix_Playing(channel) == 0; }

private:
    int channel;
    Reservation reservation;
    std::shared_ptr<Mix_Chunk> samples;
};

/// Reads the clip as it plays, from its file where it can, else from a copy of its bytes.
class StreamVoice : public Voice {
public:
    StreamVoice(bool& taken, const SoundClip& clip, float volume, bool loop)
        : reservation(taken),
          stream(clip.stream ? clip.stream() : nullptr),
          bytes(stream ? std::string() : clip.read()),
          reader(stream ? ReaderOf(*stream) : ReaderOf(bytes)),
          music(Mix_LoadMUS_RW(reader.get(), SDL_FALSE), Mix_FreeMusic) {
        if (!music) ThrowSdlError("Not a sound");
        Mix_VolumeMusic(MixerVolume(volume));
        Mix_PlayMusic(music.get(), loop ? -1 : 1);
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }
    void SetPaused(bool paused) override { paused ? Mix_PauseMusic() : Mix_ResumeMusic(); }
    bool HasEnded() const override { return Mix_PlayingMusic() == 0; }

private:
    Reservation reservation;
    std::unique_ptr<ByteStream> stream;
    std::string bytes;
    Reader reader;
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music;
};

class MixerOutput : public SoundOutput {
public:
    MixerOutput() {
        if (Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) != 0) ThrowSdlError("No sound");
        Mix_AllocateChannels(ChannelCount);
    }

    ~MixerOutput() override {
        kept.clear();
        Mix_CloseAudio();
        Mix_Quit();
    }

    std::unique_ptr<Voice> Play(const SoundClipPtr& clip, float volume, bool loop) override {
        if (clip->duration > LongestKeptSeconds && !streamTaken) {
            return std::make_unique<StreamVoice>(streamTaken, *clip, volume, loop);
        }
        const auto free = std::ranges::find(channelTaken, false);
        if (free == channelTaken.end()) return nullptr;
        const int channel = static_cast<int>(free - channelTaken.begin());
        return std::make_unique<ChannelVoice>(channel, *free, SamplesOf(clip), volume, loop);
    }

private:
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
    std::map<std::weak_ptr<const SoundClip>, std::shared_ptr<Mix_Chunk>, std::owner_less<>> kept;
    std::array<bool, ChannelCount> channelTaken{};
    bool streamTaken = false;
};

}  // namespace

std::unique_ptr<SoundOutput> SoundOutput::Open() {
    return std::make_unique<MixerOutput>();
}

}  // namespace Platform
