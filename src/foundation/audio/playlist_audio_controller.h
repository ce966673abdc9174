#pragma once

#include "platform/scene/object.h"

namespace Norvik {

inline namespace UI {
class NV_AudioPlaylistAB;
}

/// Lets the music play at the table only, and not during an ad or while the app is in the background.
class NV_PlaylistAudioController final : public Component {
public:
    void Pause();
    /// Does nothing unless the music may play now.
    void Resume();

    Ref<NV_AudioPlaylistAB> nv_playlist;

private:
    void OnCreated() override { GetObject().KeepAcrossScenes(); }
    void OnEnabled() override;
    void OnDisabled() override { whileEnabled.Reset(); }
    void OnPause(bool paused) override;
    void SetAdActive(bool active);
    void Refresh();
    bool MayPlay() const;

    Scope whileEnabled;
    bool adIsActive = false;
    bool appIsPaused = false;
};

}  // namespace Norvik
