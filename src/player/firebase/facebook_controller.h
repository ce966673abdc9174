#pragma once

#include "foundation/services/base_service.h"

namespace Norvik {

/// Starts the Facebook SDK. Nothing waits for it.
class NV_FacebookController final : public BaseService<NV_FacebookController> {
    Task<> InitializeFully() override;
    void OnFBInitComplete() const;
};

}  // namespace Norvik
