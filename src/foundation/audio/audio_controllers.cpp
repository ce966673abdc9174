#include "foundation/audio/audio_controllers.h"

#include "foundation/audio/audio_controller.h"
#include "foundation/audio/playlist_audio_controller.h"
#include "platform/widgets/view.h"
#include "ui/bundles/audio_playlist_ab.h"

namespace Norvik {
namespace {

/// Well under the sound effects.
constexpr float MusicVolume = 0.6F;

View MusicView(NV_PlaylistAudioController& controller) {
    return Group(View("Playlist")
                     .Add<NV_AudioPlaylistAB>(ABAddress("sndbackground", "Playlist"))
                     .With<NV_AudioPlaylistAB>([](auto& playlist) { playlist.volumeScale = MusicVolume; })
                     .Bind(controller.nv_playlist));
}

}  // namespace

void SpawnAudioControllers() {
    Spawn(View("AudioController").Add<NV_AudioController>());
    Spawn(View("AudioLogoController").Add<NV_AudioLogoController>());
    Spawn(Template(MusicView));
}

}  // namespace Norvik
