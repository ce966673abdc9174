#include "backend/embedded/amplitude_server.h"

#include <map>
#include <vector>

#include "backend/embedded/database.h"
#include "backend/embedded/journal.h"
#include "platform/core/date_time.h"
#include "platform/core/json.h"

namespace Backend {
namespace {

// The service's published limits of one request.
constexpr std::size_t MaxBodyBytes = 1'000'000;
constexpr std::size_t MaxEvents = 2000;
constexpr int ThrottleThreshold = 30;  ///< events a second from one device

/// How long the service remembers an `insert_id`.
constexpr std::int64_t DeduplicationMilliseconds = 7LL * 24 * 60 * 60 * 1000;

WebResponse Refusal(int status, std::string_view error, const Json& details = Json::object()) {
    Json body = {{"code", status}, {"error", error}};
    body.update(details);
    return JsonResponse(body, status);
}

WebResponse MissingField(std::string_view field) {
    return Refusal(400, "Request missing required field", {{"missing_field", field}});
}

bool HasText(const Json& event, std::string_view field) {
    const Json* value = FindField(event, field);
    return value && value->is_string() && !value->get_ref<const std::string&>().empty();
}

/// The fields that the event lacks, of those that the service requires.
std::vector<std::string_view> MissingFields(const Json& event) {
    std::vector<std::string_view> missing;
    if (!HasText(event, "event_type")) missing.emplace_back("event_type");
    if (!HasText(event, "user_id") && !HasText(event, "device_id")) missing.emplace_back("device_id");
    return missing;
}

std::string DeviceOf(const Json& event) {
    return HasText(event, "device_id") ? event["device_id"].get<std::string>() : event["user_id"].get<std::string>();
}

}  // namespace

WebResponse AmplitudeServer::Answer(Call& call) {
    if (!call.IsPost() || !call.Take({"2", "httpapi"})) return ErrorResponse(404, "Not found");
    if (call.BodySize() > MaxBodyBytes) return Refusal(413, "Payload too large");

    Json upload;
    try {
        upload = call.Body();
    } catch (const JsonError&) {
        return Refusal(400, "Invalid JSON request body");
    }
    if (!HasText(upload, "api_key")) return MissingField("api_key");
    const Json* events = FindField(upload, "events");
    if (!events || !events->is_array()) return MissingField("events");
    if (events->size() > MaxEvents) return Refusal(413, "Payload too large");

    // One faulty event refuses the whole batch, and the answer names each by its place in it.
    std::map<std::string_view, std::vector<std::size_t>> missing;
    for (std::size_t index = 0; index < events->size(); ++index) {
        for (const std::string_view field : MissingFields((*events)[index])) missing[field].push_back(index);
    }
    if (!missing.empty()) {
        Json fields = Json::object();
        for (const auto& [field, indices] : missing) fields[std::string(field)] = indices;
        return Refusal(400, "Some events are missing required fields",
                       {{"events_with_invalid_fields", Json::object()}, {"events_with_missing_fields", fields}});
    }

    const std::int64_t now = DateTime::UtcNow().ToUnixMilliseconds();
    database.Transaction([&] {
        database.Run("DELETE FROM amplitude_insert_ids WHERE time < ?", now - DeduplicationMilliseconds);
        for (const Json& event : *events) {
            if (IsFirstDelivery(event, now)) Keep(event);
        }
    });
    return JsonResponse({{"code", 200},
                         {"events_ingested", events->size()},
                         {"payload_size_bytes", call.BodySize()},
                         {"server_upload_time", now}});
}

bool AmplitudeServer::IsFirstDelivery(const Json& event, std::int64_t now) {
    if (!HasText(event, "insert_id")) return true;
    return database.Run("INSERT OR IGNORE INTO amplitude_insert_ids VALUES (?, ?, ?)", DeviceOf(event),
                        event["insert_id"].get<std::string>(), now) > 0;
}

void AmplitudeServer::Keep(const Json& event) {
    const auto type = event["event_type"].get<std::string>();
    if (type != "$identify") {
        journal.Write(Service::Amplitude, "event", type, FieldOr(event, "event_properties", Json::object()));
        return;
    }
    const Json* properties = FindField(event, "user_properties");
    const Json* set = properties ? FindField(*properties, "$set") : nullptr;
    if (!set || !set->is_object()) return;
    for (const auto& [name, value] : set->items()) journal.Write(Service::Amplitude, "property", name, value);
}

WebResponse AmplitudeServer::Throttled() {
    return Refusal(429, "Too many requests for some devices and users", {{"eps_threshold", ThrottleThreshold}});
}

}  // namespace Backend
