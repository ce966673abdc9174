#pragma once

#include "platform/host/audio_player.h"
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

using NV_AudioPlaylist = Playlist;

/// Plays a themed playlist in a cycle. Music is megabytes, so its bundle is opened only when it is first to be heard.
/// After a swap of the theme it plays from its first clip, which lets the player hear the choice.
class NV_AudioPlaylistAB final : public ObjectAB {
public:
    NV_AudioPlaylistAB() = default;
    explicit NV_AudioPlaylistAB(ABAddress address) : playlistAddress(std::move(address)) {}

    void LoadAssets() override;

    void Play();
    void Stop();
    void Pause();
    void Resume();
    bool IsPlaying() const { return playing; }

    /// The next clip of the cycle; null if the playlist has none.
    SoundClipPtr GetClip();

    PathAB playlistAddress;
    bool playOnAwake = false;
    float volumeScale = 1;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnAssetBundleAboutToChange() override;

    std::shared_ptr<const NV_AudioPlaylist> playlist;
    bool loaded = false;
    Ref<AudioPlayer> audioSource;
    std::size_t audioClipIndex = 0;
    bool shouldPlayAfterReload = false;
    bool playing = false;
};

}  // namespace Norvik::inline UI
