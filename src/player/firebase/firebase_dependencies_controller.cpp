#include "player/firebase/firebase_dependencies_controller.h"

#include "backend/local/crash_reports.h"
#include "backend/local/firebase_analytics.h"
#include "backend/services.h"
#include "player/user_data.h"

namespace Norvik {

Task<std::string> NV_FirebaseDependenciesController::GetFirebaseInstanceID() {
    co_return Backend::Services::instance().game.installationId;
}

Task<> NV_FirebaseDependenciesController::InitializeRequirements() {
    auto& services = Backend::Services::instance();
    services.firebaseAnalytics->SetUserId(UserData::uniqueId().HYQID);
    services.crashReports->SetUserId(UserData::uniqueId().HYQID);

    auto status = Backend::DependencyStatus::UnavailableOther;
    std::string failure;
    try {
        status = co_await services.firebaseAnalytics->CheckAndFixDependencies();
    } catch (const std::exception& error) {
        failure = error.what();
    }

    if (status == Backend::DependencyStatus::Available) {
        Log("Firebase dependencies OK.");
    } else {
        LogException(
            std::runtime_error(Format("Could not resolve all Firebase dependencies : {0} {1}", failure, status)));
    }
}

}  // namespace Norvik
