#include "backend/amplitude/amplitude_client.h"

#include <algorithm>

#include <fmt/format.h>

#include "backend/state_file.h"
#include "platform/core/console.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/io/cipher.h"
#include "platform/io/files.h"
#include "platform/io/web.h"

namespace Backend {
namespace {

constexpr std::size_t QueueCapacity = 1000;
constexpr std::size_t BatchSize = 20;
constexpr std::size_t DeviceIdLength = 32;
constexpr double TimeoutSeconds = 20;
constexpr double FirstRetrySeconds = 2;
constexpr double LongestRetrySeconds = 60;

bool WasAccepted(const WebResponse& response) {
    const auto answer = TryParseJson(response.body);
    return response.Succeeded() && answer && FindField(*answer, "events_ingested");
}

/// Sending such a batch again would only hold up the events behind it.
bool WasRejected(const WebResponse& response) {
    return response.status == 400 || response.status == 413;
}

}  // namespace

AmplitudeClient::AmplitudeClient(Endpoint endpoint, std::filesystem::path queueFile)
    : endpoint(std::move(endpoint)),
      queueFile(std::move(queueFile)),
      deviceId(ToHex(Cipher::Sha256(Device::UniqueId() + "amplitude")).substr(0, DeviceIdLength)) {}

void AmplitudeClient::Init(std::string apiKey, std::string id) {
    if (std::exchange(initialized, true)) return;
    if (endpoint.apiKey.empty()) endpoint.apiKey = std::move(apiKey);
    userId = std::move(id);
    sessionId = DateTime::UtcNow().ToUnixMilliseconds();

    ReadStateFile(queueFile, [this](const Json& events) {
        Files::Delete(queueFile);
        for (const Json& event : events) Enqueue(event);
    });
    if (trackSessions) LogEvent("session_start");
}

void AmplitudeClient::EndSession() {
    if (trackSessions) LogEvent("session_end");
    initialized = false;
    upload.Stop();
    if (!queue.empty()) WriteStateFile(queueFile, ParseJson("[" + Join(std::exchange(queue, {}), ",") + "]"));
}

void AmplitudeClient::SetOptOut(bool optOut) {
    optedOut = optOut;
    if (!optOut) return;
    upload.Stop();
    queue.clear();
}

void AmplitudeClient::LogEvent(std::string_view name) {
    Record(name, Json::object());
}

void AmplitudeClient::LogEvent(std::string_view name, Json properties) {
    Record(name, {{"event_properties", std::move(properties)}});
}

void AmplitudeClient::SetUserProperty(std::string_view name, std::string_view value) {
    Json event;
    event["user_properties"]["$set"][std::string(name)] = value;
    Record("$identify", std::move(event));
}

void AmplitudeClient::Record(std::string_view type, Json event) {
    if (!initialized) return;
    event["event_type"] = type;
    if (!userId.empty()) event["user_id"] = userId;
    event["device_id"] = deviceId;
    event["time"] = DateTime::UtcNow().ToUnixMilliseconds();
    event["session_id"] = sessionId;
    event["insert_id"] = fmt::format("{}-{}", sessionId, ++eventCount);  // lets the service drop what it gets twice
    Enqueue(event);
}

void AmplitudeClient::Enqueue(const Json& event) {
    if (optedOut || queue.size() >= QueueCapacity) return;
    queue.push_back(ToText(event));
    if (!upload.IsRunning()) upload = Upload();
}

Task<> AmplitudeClient::Upload() {
    // Gathers this frame's events, and lets an opt-out that follows `Init` take effect before anything is sent.
    co_await NextFrame();

    double retrySeconds = FirstRetrySeconds;
    while (!queue.empty()) {
        const auto count = static_cast<std::ptrdiff_t>(std::min(queue.size(), BatchSize));
        WebRequest request{.method = "POST",
                           .url = endpoint.address + "2/httpapi",
                           .headers = {{"Content-Type", "application/json"}},
                           .body = fmt::format(R"({{"api_key":{},"events":[{}]}})", ToText(endpoint.apiKey),
                                               Join(std::vector(queue.begin(), queue.begin() + count), ",")),
                           .timeout = TimeoutSeconds,
                           .redirectLimit = 0};
        const WebResponse response = co_await Web::Send(std::move(request));
        const bool accepted = WasAccepted(response);
        if (!accepted && logging && retrySeconds == FirstRetrySeconds) {
            Console::Warning("Amplitude upload failed: " +
                             (response.Succeeded() ? "unreadable answer" : response.Error()));
        }

        if (accepted || WasRejected(response)) {
            queue.erase(queue.begin(), queue.begin() + count);
            retrySeconds = FirstRetrySeconds;
        } else {
            co_await RealSeconds(retrySeconds);
            retrySeconds = std::min(2 * retrySeconds, LongestRetrySeconds);
        }
    }
}

}  // namespace Backend
