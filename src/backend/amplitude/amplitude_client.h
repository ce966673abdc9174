#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <string>

#include "backend/endpoints.h"
#include "platform/core/json_fwd.h"
#include "platform/core/task.h"

namespace Backend {

/// Sends analytics events to Amplitude in batches. No call fails or waits: events stay in a bounded queue through an
/// outage, and those still unsent at the end of a run go out in the next.
class AmplitudeClient : public Owner {
public:
    AmplitudeClient(Endpoint endpoint, std::filesystem::path queueFile);

    /// Nothing is recorded before this. `apiKey` serves when the endpoint has no key of its own.
    void Init(std::string apiKey, std::string userId);

    /// Stops recording, and keeps the unsent events for the next run.
    void EndSession();

    /// Before `Init`: also report the start and the end of the session.
    void TrackSessionEvents(bool track) { trackSessions = track; }

    /// Whether failed uploads are logged.
    void SetLogging(bool on) { logging = on; }

    /// Opting out also drops whatever has not been sent.
    void SetOptOut(bool optOut);

    void SetUserId(std::string id) { userId = std::move(id); }
    const std::string& DeviceId() const { return deviceId; }

    /// The version that the events report, by which the service's charts split them.
    void SetAppVersion(std::string version) { appVersion = std::move(version); }

    void LogEvent(std::string_view name);
    void LogEvent(std::string_view name, Json properties);
    void SetUserProperty(std::string_view name, std::string_view value);

private:
    void Record(std::string_view type, Json event);
    void Enqueue(const Json& event);
    Task<> Upload();

    Endpoint endpoint;
    std::filesystem::path queueFile;
    std::string deviceId;
    std::string userId;
    std::string appVersion;
    std::string platform;           ///< such as "Linux"
    std::string sessionKey;         ///< begins each `insert_id` of this session
    std::deque<std::string> queue;  ///< events as JSON text, oldest first
    Task<> upload;
    std::int64_t sessionId = 0;
    int eventCount = 0;
    bool initialized = false;
    bool trackSessions = false;
    bool logging = false;
    bool optedOut = false;
};

}  // namespace Backend
