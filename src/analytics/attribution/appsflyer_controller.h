#pragma once

#include <string>

#include "foundation/services/base_service.h"

namespace Norvik::inline Analytics {

/// Starts the attribution library at launch, and stops and resumes it as consent goes and comes.
class NV_AppsflyerController final : public BaseService<NV_AppsflyerController> {
public:
    /// The library's id of this install.
    static std::string AppsFlyerId();

    void SetGdprConsent(bool consent);

private:
    Task<> InitializeRequirements() override;
    void StartSDK();

    bool appsFlyerConsent = true;  ///< what the library runs under
};

}  // namespace Norvik::inline Analytics
