#pragma once

#include <string>

#include "backend/local/stand_in.h"
#include "platform/core/event.h"

namespace Backend {

enum class TelemetryResult { Ok, AlreadyInitialized, Unavailable };

/// The performance-telemetry client.
class ITelemetry {
public:
    virtual ~ITelemetry() = default;

    virtual void EnableLocalEndpoint() = 0;
    virtual TelemetryResult Start() = 0;

    /// With the name of the upload's request.
    Event<const std::string&> onUploaded;
};

/// Journals a "start", and then an "upload" of the frame count every ten minutes.
class LocalTelemetry final : public ITelemetry, public StandIn {
public:
    LocalTelemetry(const Faults& faults, EmbeddedServer& embedded) : StandIn(Service::Telemetry, faults, embedded) {}

    void EnableLocalEndpoint() override { localEndpoint = true; }
    TelemetryResult Start() override;

private:
    Task<> UploadRegularly();

    bool localEndpoint = false;
    Task<> uploads;
};

}  // namespace Backend
