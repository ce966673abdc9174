#pragma once

#include <string>

#include "foundation/services/base_service.h"

namespace Norvik {

/// Tags analytics and crash reports with the player's id, and checks that Firebase has what it needs.
class NV_FirebaseDependenciesController final : public BaseService<NV_FirebaseDependenciesController> {
public:
    static Task<std::string> GetFirebaseInstanceID();

private:
    Task<> InitializeRequirements() override;
};

}  // namespace Norvik
