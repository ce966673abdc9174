#pragma once

namespace Norvik::inline Ads {

/// Gives the scene being built its `NV_LocalBanner` and its `NV_LocalMREC`.
void SpawnAdSlots();

}  // namespace Norvik::inline Ads
