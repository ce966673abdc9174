#pragma once

#include "platform/core/sound.h"
#include "ui/bundles/object_ab.h"

namespace Norvik::inline UI {

/// A themed sound effect.
class AudioClipAB final : public ObjectAB {
public:
    AudioClipAB() = default;
    explicit AudioClipAB(ABAddress address) : audioclipAddress(std::move(address)) {}

    void Set(ABAddress address);
    void LoadAssets() override;
    void PlayOneShot();

    PathAB audioclipAddress;
    SoundClipPtr clip;
    float volumeScale = 1;
    bool playOnAwake = false;

private:
    bool firstLoad = true;
};

/// The sounds of the effects bundle, by their aliases.
enum class SoundEffect { Deal, Draw, Discard, Shuffle, Tap, Knock, Win, Lose, Gem };

/// Plays it in the player's sound theme, for a caller that has no object to keep an `AudioClipAB` on.
void PlaySound(SoundEffect effect, float volumeScale = 1);

}  // namespace Norvik::inline UI
