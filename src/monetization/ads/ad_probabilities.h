#pragma once

#include "monetization/ads/ad_types.h"
#include "platform/core/json_fwd.h"

namespace Norvik::inline Ads {

/// The chance of an ad at each placement, in percent.
struct NV_AdProbabilities {
    int I1 = 0;
    int I2 = 0;
    int I3 = 0;
    int I4 = 0;
    int I5 = 0;
    int N1 = 0;
    int B1 = 0;
    int M1 = 0;
    int M2 = 0;
    int M3 = 0;

    int At(InterstitialPlacement placement) const;
    int At(MrecPlacement placement) const;
};

void to_json(Json& json, const NV_AdProbabilities& record);
void from_json(const Json& json, NV_AdProbabilities& record);

}  // namespace Norvik::inline Ads
