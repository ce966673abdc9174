#include <atomic>
#include <chrono>
#include <cstdlib>
#include <thread>

#include <SDL.h>
#include <gmock/gmock.h>

#include "platform/core/dispatcher.h"
#include "platform/host/audio_player.h"
#include "support/stage_test.h"

namespace {

std::atomic<bool> woken = false;

/// A WAV file of that many silent samples at 8 kHz.
std::string Silence(std::uint32_t samples) {
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    return "RIFF" + words({36 + samples}) + "WAVEfmt " + words({16, 0x10001, 8000, 8000, 0x80001}) + "data" +
           words({samples}) + std::string(samples, '\x80');
}

/// Bytes that count how often they are opened, closed and read again from the start, from any thread.
struct StreamCounts {
    std::atomic<int> open = 0;
    std::atomic<int> rewinds = 0;
    std::atomic<int> reads = 0;
};

class CountedStream final : public ByteStream {
public:
    CountedStream(std::string bytes, StreamCounts& counts) : bytes(std::move(bytes)), counts(counts) { ++counts.open; }
    ~CountedStream() override { --counts.open; }
    CountedStream(const CountedStream&) = delete;
    CountedStream& operator=(const CountedStream&) = delete;

    std::uint64_t Size() const override { return bytes.size(); }
    std::uint64_t Position() const override { return position; }
    void Seek(std::uint64_t offset) override {
        if (offset < position) ++counts.rewinds;
        position = std::min<std::uint64_t>(offset, bytes.size());
    }
    std::size_t Read(char* into, std::size_t count) override {
        ++counts.reads;
        const std::size_t read = bytes.copy(into, count, position);
        position += read;
        return read;
    }

private:
    std::string bytes;
    std::uint64_t position = 0;
    StreamCounts& counts;
};

class AudioTest : public StageTest {
protected:
    SoundClipPtr Clip(double seconds, std::string bytes = {}) {
        return std::make_shared<SoundClip>(SoundClip{"clip", seconds, [this, bytes] { return ++reads, bytes; }});
    }

    SoundClipPtr StreamedClip(double seconds, std::string bytes, StreamCounts& counts) {
        auto clip = std::make_shared<SoundClip>(*Clip(seconds));
        clip->stream = [bytes, &counts] { return std::make_unique<CountedStream>(bytes, counts); };
        return clip;
    }

    int reads = 0;
    AudioPlayer& player = canvas->Add<AudioPlayer>();
};

TEST_F(AudioTest, WithNoDeviceAClipLastsItsLengthLessPauses) {
    player.SetClip(Clip(2));
    player.Play();
    Wait(1);
    player.Pause();
    Wait(5);
    EXPECT_FALSE(player.IsPlaying());
    player.UnPause();
    Wait(0.9);
    EXPECT_TRUE(player.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(player.IsPlaying());

    player.SetLoop(true);
    player.Play();
    Wait(5);
    EXPECT_TRUE(player.IsPlaying());
    player.SetActive(false);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(reads, 0);
}

TEST_F(AudioTest, TheVolumesOfOneShotPlayerAndGroupMultiply) {
    std::vector<float> volumes;
    Audio::OnStarted().Add(*this, [&](const SoundClip&, float volume) { volumes.push_back(volume); });
    Audio::Group("Effects").volume = 0.5F;
    player.SetGroup(Audio::Group("Effects"));
    player.SetVolume(0.5F);

    player.PlayOneShot(Clip(1), 0.5F);
    player.PlayOneShot(nullptr);
    Audio::Master().muted = true;
    player.PlayOneShot(Clip(1));
    EXPECT_THAT(volumes, testing::ElementsAre(0.125F, 0));
}

/// On a sound system with room for one device, where the mixer plays the music too, and on one with room for more,
/// where the music has a device of its own.
class AudioDeviceTest : public AudioTest, public testing::WithParamInterface<const char*> {
protected:
    AudioDeviceTest() {
        setenv("SDL_AUDIODRIVER", GetParam(), 1);
        setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
        Audio::UseDevice();
    }
};

TEST_P(AudioDeviceTest, PlaysEffectsAndMusicToTheirEndAndSurvivesADamagedClip) {
    const SoundClipPtr effect = Clip(1, Silence(400));
    player.PlayOneShot(effect);
    player.PlayOneShot(effect);
    player.SetClip(Clip(60, Silence(400)));
    player.Play();
    player.PlayOneShot(Clip(0, "not a sound"));
    EXPECT_EQ(reads, 3);
    EXPECT_THAT(logged, testing::ElementsAre(testing::HasSubstr("cannot be played")));

    // No frame passes, so only the device can end them.
    for (int i = 0; i < 1000 && player.IsPlaying(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(player.IsPlaying());
    player.Play();
}

template <class Condition>
bool Eventually(Condition condition) {
    for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return condition();
}

TEST_P(AudioDeviceTest, StopsWhileNothingSoundsAndPlaysASoundStartedThen) {
    Dispatcher::SetWaker([] { woken = true; });
    const SoundClipPtr effect = Clip(0.05, Silence(400));
    for (int round = 0; round < 2; ++round) {
        player.PlayOneShot(effect);
        EXPECT_TRUE(Audio::IsDevicePlaying());
        // Only the device can end the sound, and it wakes the app for it.
        EXPECT_TRUE(Eventually([&] { return !player.IsPlaying(); }));
        EXPECT_TRUE(Eventually([] { return woken.load(); }));
        woken = false;
        Step();
        EXPECT_FALSE(Audio::IsDevicePlaying());
    }
    Dispatcher::SetWaker(nullptr);

    player.SetClip(Clip(60, Silence(400)));
    player.SetLoop(true);
    player.Play();
    EXPECT_TRUE(Audio::IsDevicePlaying());
    player.Pause();
    EXPECT_FALSE(Audio::IsDevicePlaying());
    player.UnPause();
    EXPECT_TRUE(Audio::IsDevicePlaying());
    player.Stop();
    EXPECT_FALSE(Audio::IsDevicePlaying());
}

TEST_P(AudioDeviceTest, ALongTuneStreamsFromItsFileLoopsAndGivesWayToTheNext) {
    StreamCounts first;
    StreamCounts second;
    player.SetLoop(true);
    player.SetClip(StreamedClip(60, Silence(400), first));
    player.Play();
    EXPECT_TRUE(Eventually([&] { return first.rewinds >= 3; }));
    EXPECT_TRUE(player.IsPlaying());

    player.SetClip(StreamedClip(60, Silence(400), second));
    player.Play();
    EXPECT_EQ(first.open, 0);
    EXPECT_EQ(second.open, 1);
    EXPECT_TRUE(Eventually([&] { return second.rewinds >= 3; }));
    player.Stop();
    EXPECT_EQ(second.open, 0);
    EXPECT_EQ(reads, 0);
}

/// Whether SDL's device of that number plays, rather than being paused or closed.
bool Plays(SDL_AudioDeviceID device) {
    return SDL_GetAudioDeviceStatus(device) == SDL_AUDIO_PLAYING;
}

TEST_P(AudioDeviceTest, TheMusicHasADeviceOfItsOwnWhereThereIsRoomAndEachStopsInSilence) {
    // The mixer opens the first device, and the music the next where it can.
    constexpr SDL_AudioDeviceID Mixer = 2;
    const bool roomForTwo = GetParam() != std::string_view("dummy");
    const SDL_AudioDeviceID music = roomForTwo ? Mixer + 1 : Mixer;
    player.SetClip(Clip(60, Silence(400)));
    player.SetLoop(true);
    player.Play();
    EXPECT_TRUE(Plays(music));
    EXPECT_EQ(Plays(Mixer), !roomForTwo);

    AudioPlayer& effects = canvas->Add<AudioPlayer>();
    effects.PlayOneShot(Clip(0.05, Silence(400)));
    EXPECT_TRUE(Plays(Mixer));
    EXPECT_TRUE(Eventually([&] { return !effects.IsPlaying(); }));
    Step();
    EXPECT_EQ(Plays(Mixer), !roomForTwo);
    EXPECT_TRUE(Plays(music));

    player.Pause();
    EXPECT_FALSE(Plays(music));
    EXPECT_FALSE(Audio::IsDevicePlaying());
    player.UnPause();
    EXPECT_TRUE(Plays(music));

    // The next tune of the same samples plays on the same device, which stops once it has played to its end.
    player.SetLoop(false);
    player.Play();
    EXPECT_TRUE(Plays(music));
    EXPECT_TRUE(Eventually([&] { return !player.IsPlaying(); }));
    Step();
    EXPECT_FALSE(Plays(music));
    EXPECT_FALSE(Audio::IsDevicePlaying());
}

TEST_P(AudioDeviceTest, TheMusicsOwnDeviceAsksForMoreAFewTimesASecond) {
    if (GetParam() == std::string_view("dummy")) GTEST_SKIP() << "the mixer plays the music there";
    StreamCounts counts;
    player.SetClip(StreamedClip(60, Silence(8000 * 60), counts));
    player.Play();
    const int before = counts.reads;
    std::this_thread::sleep_for(std::chrono::seconds(2));
    // Each time it asks, the tune is read once: about four times a second, and never more than 0.3 s apart.
    const int fills = counts.reads - before;
    EXPECT_GE(fills, 5);
    EXPECT_LE(fills, 10);
    player.Stop();
}

INSTANTIATE_TEST_SUITE_P(Drivers, AudioDeviceTest, testing::Values("dummy", "disk"));

}  // namespace
