#pragma once

#include "foundation/services/base_service.h"

namespace Norvik {

/// Logs the player in to PlayFab at start-up, backs up their statistics, and reads the catalog and their balance.
class NV_PlayFabController final : public BaseService<NV_PlayFabController> {
    Task<> InitializeFully() override;
};

}  // namespace Norvik
