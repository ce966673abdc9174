#include <gmock/gmock.h>

#include "foundation/audio/audio_controller.h"
#include "foundation/audio/audio_controllers.h"
#include "foundation/states/scene_controller.h"
#include "monetization/ads/ad_controller.h"
#include "platform/io/preferences.h"
#include "support/stage_test.h"
#include "ui/bundles/audio_clip_ab.h"
#include "ui/bundles/audio_playlist_ab.h"

namespace {

using namespace Norvik;
using testing::ElementsAre;

class AudioTest : public StageTest {
protected:
    AudioTest() {
        Audio::OnStarted().Add(*this, [this](const SoundClip& clip, float) { started.push_back(clip.name); });
        SpawnAudioControllers();
    }

    void Enter(GameScene scene) {
        SceneController::SimulateSceneChange(std::exchange(*SceneController::currentScene, scene), scene);
        Step();
    }

    bool MusicIsHeard() {
        Step();
        const auto source = Object::FindInScene("audioSource");
        return source && source->Get<AudioPlayer>()->IsPlaying();
    }

    static std::vector<SoundClipPtr> Tunes() {
        return AssetBundleManager::LoadAsset<Playlist>({"sndbackground", "Playlist"})->clips;
    }

    std::vector<std::string> started;
};

TEST_F(AudioTest, MusicIsNeitherReadNorHeardBeforeTheTable) {
    Enter(GameScene::Home);
    NV_AdController::OnShowingAdFinished->Raise();
    EXPECT_FALSE(MusicIsHeard());
    EXPECT_FALSE(AssetBundleManager::EntryOf("sndbackground").IsLoaded());

    Enter(GameScene::GamePlay);
    EXPECT_TRUE(MusicIsHeard());
    Enter(GameScene::Home);
    EXPECT_FALSE(MusicIsHeard());
}

TEST_F(AudioTest, MusicWaitsForBothTheAdAndTheAppThenGoesOn) {
    Enter(GameScene::GamePlay);
    NV_AdController::OnShowingAd->Raise();
    Stage::Pause(true);
    Stage::Pause(false);
    EXPECT_FALSE(MusicIsHeard());

    Stage::Pause(true);
    NV_AdController::OnShowingAdFinished->Raise();
    EXPECT_FALSE(MusicIsHeard());

    Stage::Pause(false);
    EXPECT_TRUE(MusicIsHeard());
    EXPECT_EQ(started.size(), 1);
}

TEST_F(AudioTest, TheTunesPlayInACycle) {
    Enter(GameScene::GamePlay);
    const auto tunes = Tunes();
    for (const SoundClipPtr& tune : tunes) Stage::Step(tune->duration + 0.1);
    EXPECT_THAT(started, ElementsAre(tunes[0]->name, tunes[1]->name, tunes[2]->name, tunes[0]->name));
}

TEST_F(AudioTest, ANewMusicThemeIsHeardAtOnceAndOffIsSilent) {
    Enter(GameScene::Home);
    AssetBundleManager::ReloadAssetBundleThemeAsync("sndbackground", "Default");
    Step(2);
    EXPECT_THAT(started, ElementsAre(Tunes()[0]->name));

    AssetBundleManager::ReloadAssetBundleTheme("sndbackground", "Off");
    Enter(GameScene::GamePlay);
    EXPECT_FALSE(MusicIsHeard());
}

TEST_F(AudioTest, APlaylistIsSafeBeforeItHasAPlayer) {
    NV_AudioPlaylistAB playlist;
    playlist.Resume();
    playlist.Pause();
    playlist.Stop();
    EXPECT_EQ(playlist.GetClip(), nullptr);
}

TEST_F(AudioTest, AClipPlaysOnAwakeButNotOnASwap) {
    Show(View().Add<AudioClipAB>(ABAddress("sndfx", "Win")).With<AudioClipAB>([](auto& clip) {
        clip.playOnAwake = true;
    }));
    AssetBundleManager::ReloadAssetBundleTheme("sndfx", "Default");
    EXPECT_THAT(started, ElementsAre("Win"));
}

TEST_F(AudioTest, EveryEffectHasASound) {
    for (const SoundEffect effect : ValuesOf<SoundEffect>()) PlaySound(effect);
    EXPECT_EQ(started.size(), ValuesOf<SoundEffect>().size());
}

TEST_F(AudioTest, TheJingleLastsAsLongAsItsClipAndRespectsSilence) {
    const Task<> jingle = NV_AudioLogoController::instance().Play();
    Wait(AssetBundleManager::LoadAsset<SoundClip>({"sndlogo", "Jingle"})->duration - 0.05);
    EXPECT_TRUE(jingle.IsRunning());
    Wait(0.1);
    EXPECT_TRUE(jingle.Succeeded());

    Preferences::SetString("sndfx", "Off");
    NV_AudioLogoController::instance().Play();
    EXPECT_THAT(started, ElementsAre("Jingle"));
}

}  // namespace
