#pragma once

namespace Norvik {

/// For the first scene: the effects player, the jingle and the music, all of which outlast it.
void SpawnAudioControllers();

}  // namespace Norvik
