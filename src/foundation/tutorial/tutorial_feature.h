#pragma once

namespace Norvik {

/// Stored and compared by name.
enum class TutorialFeature { GAMEPLAY };

namespace TutorialFeatureExtension {

/// Whether the player's record lists it as tutored.
bool IsComplete(TutorialFeature feature);

}  // namespace TutorialFeatureExtension
}  // namespace Norvik
