#pragma once

#include "foundation/display/dpi_manager.h"
#include "foundation/display/scale_factor_manager.h"
#include "platform/core/geometry.h"

namespace Norvik::inline Ads {

/// In points.
inline constexpr Vec2 BannerSize{320, 50};
/// In density-independent pixels, which on a tablet are smaller than points.
inline constexpr Vec2 MrecSizeInDp{300, 250};

/// An MREC's offset in points from the middle of the screen's top edge, for `x` in dp and `y` in pixels.
inline Vec2 MrecAnchoredPosition(int x, int y) {
    return Vec2{DPIManager::DPI_Ratio() * static_cast<float>(x), -y} / ScaleFactorManager::scaleFactor();
}

}  // namespace Norvik::inline Ads
