/*
 * Carries the ad chances through JSON and looks one up by placement, answering 0 for a value
 * outside the enum.
 */
#include "monetization/ads/ad_probabilities.h"

#include "platform/core/json.h"

namespace Norvik::inline Ads {

// N1 and B1 pass through JSON only; neither overload of `At` reads them.
JSON_RECORD(NV_AdProbabilities, I1, I2, I3, I4, I5, N1, B1, M1, M2, M3)

int NV_AdProbabilities::At(InterstitialPlacement placement) const {
    switch (placement) {
        case InterstitialPlacement::I1: return I1;
        case InterstitialPlacement::I2: return I2;
        case InterstitialPlacement::I3: return I3;
        case InterstitialPlacement::I4: return I4;
        case InterstitialPlacement::I5: return I5;
    }
    return 0;
}

// Enum and field names differ here: `roundEnded`, for example, reads M2.
int NV_AdProbabilities::At(MrecPlacement placement) const {
    switch (placement) {
        case MrecPlacement::genericModal: return M1;
        case MrecPlacement::roundEnded: return M2;
        case MrecPlacement::gameEnded: return M3;
    }
    return 0;
}

}  // namespace Norvik::inline Ads
