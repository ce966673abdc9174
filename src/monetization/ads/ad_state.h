#pragma once

#include <string>

#include "platform/core/ref.h"

inline namespace Platform {
class Object;
}

namespace Norvik::inline Ads {

/// `activeLocal`: requested, and left to the placeholder. `activeReal`: the mediation was asked to show.
enum class NV_AdActiveState { notActive, activeLocal, activeReal };

/// What occupies the banner slot or the MREC slot.
struct NV_AdState {
    NV_AdActiveState activeState = NV_AdActiveState::notActive;
    std::string placement;
    /// An ad of the mediation is known to be loaded for this slot.
    bool received = false;
    Ref<Object> requester;
};

struct NV_BannerState : NV_AdState {
    int bannerType = 0;
};

struct NV_MrecState : NV_AdState {
    /// Pixels from the top of the screen.
    int position = 0;
};

}  // namespace Norvik::inline Ads
