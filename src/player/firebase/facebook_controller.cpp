#include "player/firebase/facebook_controller.h"

#include "backend/local/social.h"
#include "backend/services.h"

namespace Norvik {

Task<> NV_FacebookController::InitializeFully() {
    auto& social = *Backend::Services::instance().social;
    social.Init(Guarded([this] { OnFBInitComplete(); }));
    co_await Until([&] { return social.IsInitialized(); });
}

void NV_FacebookController::OnFBInitComplete() const {
    const auto& social = *Backend::Services::instance().social;
    Log(Format("OnInitCompleteCalled IsLoggedIn='{0}' IsInitialized='{1}'", social.IsLoggedIn(),
               social.IsInitialized()));
}

}  // namespace Norvik
