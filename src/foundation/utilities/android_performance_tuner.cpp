/*
 * Starts the telemetry service one frame after the component starts, and logs the start code and
 * each upload reported afterwards.
 */
#include "foundation/utilities/android_performance_tuner.h"

#include "backend/local/telemetry.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"

namespace Norvik {

Task<> NV_AndroidPerformanceTuner::Initialize() {
    co_await NextFrame();
    Backend::ITelemetry& androidPerformanceTuner = *Backend::Services::instance().telemetry;
    // Comes before `Start`, so that in a debug build the local endpoint is already enabled when
    // telemetry begins.
    if (Debug::isDebugBuild()) androidPerformanceTuner.EnableLocalEndpoint();
    Debug::Log(Concat("Android Performance Tuner started with code: ", androidPerformanceTuner.Start()));
    androidPerformanceTuner.onUploaded.Add(
        *this, [](const std::string& request) { Debug::Log("Telemetry uploaded with request name: " + request); });
}

}  // namespace Norvik
