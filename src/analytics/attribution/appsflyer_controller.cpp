/*
 * Configures and starts the attribution library, then stops or resumes it as consent changes.
 * Start-up first notes whether the library is stopped, then starts it, and then follows the
 * consent service, whose notices are passed on when they differ from the last noted state.
 */
#include "analytics/attribution/appsflyer_controller.h"

#include "analytics/attribution/appsflyer_callback_receiver.h"
#include "analytics/consent.h"
#include "backend/services.h"
#include "foundation/logging/debug_manager.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "platform/io/package.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

struct AppsFlyerConfig {
    std::string DevKey;
    std::string IOSAppId;
    std::string OneLinkTemplateID;  ///< of the invite links; blank for none
};
JSON_RECORD(AppsFlyerConfig, DevKey, IOSAppId, OneLinkTemplateID)

Backend::IAttribution& Client() {
    return *Backend::Services::instance().attribution;
}

}  // namespace

std::string NV_AppsflyerController::AppsFlyerId() {
    return Client().GetAppsFlyerId();
}

Task<> NV_AppsflyerController::InitializeRequirements() {
    // A refusal from an earlier run holds until the consent service says otherwise.
    appsFlyerConsent = !Client().IsStopped();
    try {
        // A failed start is logged here and goes no further, so that consent is followed in either
        // case.
        StartSDK();
    } catch (const std::exception& error) {
        LogException(error);
    }
    FollowConsent(*this, [this](bool consent) { SetGdprConsent(consent); });
    co_return;
}

void NV_AppsflyerController::StartSDK() {
    const auto config = Package::LoadSettings<AppsFlyerConfig>("AppsFlyerConfig");
    Client().SetIsDebug(DebugManager::IsDebugActive());
    Client().SetCustomerUserId(UserData::uniqueId().HYQID);
    if (!IsBlank(config.OneLinkTemplateID)) Client().SetAppInviteOneLinkID(config.OneLinkTemplateID);
    Log("Start AppsFlyer SDK ...");
    Client().InitSDK(config.DevKey, config.IOSAppId, AppsflyerCallbackReceiver::instance());
    Client().StartSDK();
    Log("AppsFlyer SDK Started");
}

void NV_AppsflyerController::SetGdprConsent(bool consent) {
    if (consent == appsFlyerConsent) return;
    // The library is told whether to stop, so the flag is inverted: consent false gives
    // StopSDK(true). The new state is noted after the call, so if the call throws, the same notice
    // is not taken for a repeat next time.
    Client().StopSDK(!consent);
    appsFlyerConsent = consent;
}

}  // namespace Norvik::inline Analytics
