#include "foundation/logging/debug.h"
#include "foundation/logging/debug_manager.h"
#include "platform/core/json.h"
#include "platform/core/rounding.h"
#include "player/firebase/firestore_controller.h"
#include "session/cloud_document.h"
#include "session/norvik_adapter.h"
#include "session/remote_values.h"

namespace Norvik {
namespace {

constexpr double DebugInterval = 60;

Task<> WriteCloudDocument() {
    const double started = Time::Real();
    Json fields = BuildCloudDocument();
    const double built = Time::Real();

    bool failed = false;
    try {
        co_await NV_FirestoreController::UpdateUserData(NorvikAdapter::userHYQID(), std::move(fields));
    } catch (const std::exception& error) {
        Debug::LogError("Cannot update user data on firestore");
        Debug::LogException(error, ExceptionSource::NV);
        failed = true;
    }
    Debug::LogFormat(
        "--------------------------------------------------------> User data update on firestore {0}. [{1}, {2}]",
        failed ? "failed" : "completed", RoundHalfEven(built - started, 4), RoundHalfEven(Time::Real() - started, 4));
}

}  // namespace

void NorvikAdapter::TriggerFirestoreUpdate() {
    scheduledFirestoreUpdate.Stop();
    try {
        UpdateUserDataOnFirestore(RemoteValue(RCNorvikInternal::RCNV_FSTORE_UPDATE_INTERVAL_SEC, 900.0F));
    } catch (const std::exception& error) {
        Debug::LogError("Updating user data on firestore failed");
        Debug::LogException(error, ExceptionSource::NV);
    }
}

Task<> NorvikAdapter::UpdateUserDataOnFirestore(double interval) {
    co_await Seconds(1);
    const Task<> write = WriteCloudDocument();
    co_await write.Ended();

    scheduledFirestoreUpdate.Stop();
    scheduledFirestoreUpdate =
        After(*this, DebugManager::IsDebugActive() ? DebugInterval : interval, [this] { TriggerFirestoreUpdate(); });
    write.Result();
}

}  // namespace Norvik
