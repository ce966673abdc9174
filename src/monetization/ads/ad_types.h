#pragma once

namespace Norvik::inline Ads {

enum class AdType { Banner, Interstitial, RewardedVideo, Mrec };

/// I1: the first Home; I2: a new game; I3: a continued game; I4: a later round; I5: after an end animation.
enum class InterstitialPlacement { I1, I2, I3, I4, I5 };

/// Known to the mediation as "M1", "M2" and "M3".
enum class MrecPlacement { genericModal, roundEnded, gameEnded };

}  // namespace Norvik::inline Ads
