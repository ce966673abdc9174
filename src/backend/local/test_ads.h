#pragma once

#include <functional>
#include <optional>

#include "platform/core/task.h"

inline namespace Platform {
class Object;
}

/// What the local ad network shows. Each ad lies on a canvas of its own, which outlasts the scenes.
namespace Backend::TestAds {

inline constexpr int BannerHeight = 50;

/// Named "TestBanner". Both functions answer the canvas.
Object& SpawnBanner(std::function<void()> onClick);
/// Named "TestMrec". In pixels from the top left corner of the safe area; centred if there is no `left`.
Object& SpawnMrec(int top, std::optional<int> left, std::function<void()> onClick);

/// Covers the screen until "CloseAd" is tapped: as "TestInterstitial", or with a play time as "TestVideo", which ends
/// by itself. Answers whether it played to its end.
Task<bool> PlayFullScreen(std::optional<double> playTime, std::function<void()> onClick);

}  // namespace Backend::TestAds
