#include "backend/local/telemetry.h"

#include "platform/core/json.h"

namespace Backend {
namespace {

constexpr double UploadInterval = 600;

}  // namespace

TelemetryResult LocalTelemetry::Start() {
    if (uploads) return TelemetryResult::AlreadyInitialized;
    if (!IsWorking()) return TelemetryResult::Unavailable;
    Receive("start", localEndpoint ? "local" : "remote");
    uploads = UploadRegularly();
    return TelemetryResult::Ok;
}

Task<> LocalTelemetry::UploadRegularly() {
    for (int number = 1;; ++number) {
        const std::int64_t firstFrame = Time::Frame();
        co_await RealSeconds(UploadInterval);
        if (!IsWorking()) continue;
        const std::string name = "frames-" + std::to_string(number);
        Receive("upload", name, Json{{"frames", Time::Frame() - firstFrame}, {"seconds", UploadInterval}});
        onUploaded.Raise(name);
    }
}

}  // namespace Backend
