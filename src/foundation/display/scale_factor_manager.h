#pragma once

namespace Norvik {

/// Pixels per point: one at 160 DPI, and more on tablets, which are held further away.
class ScaleFactorManager {
public:
    static constexpr float TabletFactor = 1.4F;

    static float scaleFactor() { return CalculateScaleFactor(); }
    static float CalculateScaleFactor();
};

}  // namespace Norvik
