#include "backend/amplitude/amplitude_client.h"

#include <algorithm>
#include <set>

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
/// The service asks a device that it throttles to stop sending for this long.
constexpr double ThrottledSeconds = 30;

enum class Outcome {
    Accepted,
    Refused,    ///< some or all of the events are at fault, and the service says which
    TooLarge,   ///< the batch is over the service's limit of a request
    Throttled,  ///< the device sends too much
    Failed,     ///< an outage, a time-out or a failure of the service's own; worth trying again
};

Outcome OutcomeOf(const WebResponse& response) {
    if (response.Answered() && response.status == 400) return Outcome::Refused;
    if (response.Answered() && response.status == 413) return Outcome::TooLarge;
    if (response.Answered() && response.status == 429) return Outcome::Throttled;
    const auto answer = TryParseJson(response.body);
    return response.Succeeded() && answer && FindField(*answer, "events_ingested") ? Outcome::Accepted
                                                                                   : Outcome::Failed;
}

/// The places in the batch of the events that a refusal names, in any of its lists.
std::set<std::size_t> RefusedPlaces(const WebResponse& response) {
    std::set<std::size_t> places;
    const auto add = [&](const Json& list) {
        if (!list.is_array()) return;
        for (const Json& place : list) {
            if (place.is_number_unsigned()) places.insert(place.get<std::size_t>());
        }
    };
    const auto answer = TryParseJson(response.body);
    if (!answer || !answer->is_object()) return places;
    for (const char* name : {"events_with_invalid_fields", "events_with_missing_fields"}) {
        const Json* byField = FindField(*answer, name);
        if (!byField || !byField->is_object()) continue;
        for (const Json& list : *byField) add(list);
    }
    if (const Json* silenced = FindField(*answer, "silenced_events")) add(*silenced);
    return places;
}

std::ptrdiff_t Signed(std::size_t count) {
    return static_cast<std::ptrdiff_t>(count);
}

/// Takes the events that the refusal names out of the batch of `count` at the front of the queue, and tells how many.
std::size_t RemoveRefused(std::deque<std::string>& queue, const WebResponse& response, std::size_t count) {
    const std::set<std::size_t> places = RefusedPlaces(response);
    std::size_t removed = 0;
    for (auto place = places.rbegin(); place != places.rend(); ++place) {
        if (*place >= count) continue;
        queue.erase(queue.begin() + Signed(*place));
        ++removed;
    }
    return removed;
}

}  // namespace

AmplitudeClient::AmplitudeClient(Endpoint endpoint, std::filesystem::path queueFile)
    : endpoint(std::move(endpoint)),
      queueFile(std::move(queueFile)),
      deviceId(ToHex(Cipher::Sha256(Device::UniqueId() + "amplitude")).substr(0, DeviceIdLength)),
      platform(Split(Device::OperatingSystem(), ' ').front()) {}

void AmplitudeClient::Init(std::string apiKey, std::string id) {
    if (std::exchange(initialized, true)) return;
    if (endpoint.apiKey.empty()) endpoint.apiKey = std::move(apiKey);
    userId = std::move(id);
    sessionId = DateTime::UtcNow().ToUnixMilliseconds();
    // The time alone would not do: a run in virtual time may begin at the very moment that the last one did, and the
    // service would take its events for copies.
    sessionKey = ToHex(Cipher::RandomBytes(8));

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
    event["insert_id"] = fmt::format("{}-{}", sessionKey, ++eventCount);  // lets the service drop what it gets twice
    // What the service's charts split by, as its own libraries report it: the device's system and language.
    event["platform"] = platform;
    event["os_name"] = ToLower(platform);
    event["language"] = Device::CurrentLocale().language;
    if (!appVersion.empty()) {
        event["app_version"] = appVersion;
        event["library"] = "gin-rummy/" + appVersion;
    }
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

    // The batches still to send of the events at the front of the queue, when one was too large and split; the
    // events behind them go in batches of the usual size.
    std::deque<std::size_t> pieces;
    double retrySeconds = FirstRetrySeconds;
    while (!queue.empty()) {
        if (pieces.empty()) pieces.push_back(std::min(queue.size(), BatchSize));
        const std::size_t count = pieces.front();
        WebRequest request{.method = "POST",
                           .url = endpoint.address + "2/httpapi",
                           .headers = {{"Content-Type", "application/json"}},
                           .body = fmt::format(R"({{"api_key":{},"events":[{}]}})", ToText(endpoint.apiKey),
                                               Join(std::vector(queue.begin(), queue.begin() + Signed(count)), ",")),
                           .timeout = TimeoutSeconds,
                           .redirectLimit = 0};
        const WebResponse response = co_await Web::Send(std::move(request)).Taken();
        const Outcome outcome = OutcomeOf(response);
        if (outcome != Outcome::Accepted && logging && retrySeconds == FirstRetrySeconds) {
            Console::Warning("Amplitude upload failed: " +
                             (response.Succeeded() ? "unreadable answer" : response.Error()));
        }

        switch (outcome) {
            case Outcome::Accepted:
                queue.erase(queue.begin(), queue.begin() + Signed(count));
                pieces.pop_front();
                retrySeconds = FirstRetrySeconds;
                break;
            case Outcome::Refused:
                // The rest go again at once. A refusal that names no event refuses the batch as a whole.
                if (const std::size_t removed = RemoveRefused(queue, response, count); removed > 0 && removed < count) {
                    pieces.front() -= removed;
                } else {
                    if (removed == 0) queue.erase(queue.begin(), queue.begin() + Signed(count));
                    pieces.pop_front();
                }
                break;
            case Outcome::TooLarge:
                // One event alone over the limit can never be sent.
                pieces.pop_front();
                if (count == 1) {
                    queue.pop_front();
                } else {
                    pieces.push_front(count - count / 2);
                    pieces.push_front(count / 2);
                }
                break;
            case Outcome::Throttled: co_await RealSeconds(ThrottledSeconds); break;
            case Outcome::Failed:
                co_await RealSeconds(retrySeconds);
                retrySeconds = std::min(2 * retrySeconds, LongestRetrySeconds);
                break;
        }
    }
}

}  // namespace Backend
