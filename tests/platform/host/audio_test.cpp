#include <chrono>
#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>

#include "platform/host/audio_player.h"
#include "support/stage_test.h"

namespace {

/// A WAV file of that many silent samples at 8 kHz.
std::string Silence(std::uint32_t samples) {
    const auto words = [](std::initializer_list<std::uint32_t> values) {
        return std::string(reinterpret_cast<const char*>(values.begin()), values.size() * 4);
    };
    return "RIFF" + words({36 + samples}) + "WAVEfmt " + words({16, 0x10001, 8000, 8000, 0x80001}) + "data" +
           words({samples}) + std::string(samples, '\x80');
}

class AudioTest : public StageTest {
protected:
    SoundClipPtr Clip(double seconds, std::string bytes = {}) {
        return std::make_shared<SoundClip>(SoundClip{"clip", seconds, [this, bytes] { return ++reads, bytes; }});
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

TEST_F(AudioTest, ADevicePlaysEffectsAndMusicToTheirEndAndSurvivesADamagedClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Audio::UseDevice();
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

}  // namespace
