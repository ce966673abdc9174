#include "backend/firebase/remote_config.h"

#include <set>

#include <fmt/format.h>

#include "backend/firebase/firebase_request.h"
#include "backend/state_file.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/io/web.h"

namespace Backend {
namespace {

constexpr int DefaultThrottleSeconds = 60;

}  // namespace

RemoteConfig::RemoteConfig(FirebaseProject project, std::string installationId, std::filesystem::path file)
    : project(std::move(project)), installationId(std::move(installationId)), file(std::move(file)) {
    ReadStateFile(this->file, [this](const Json& state) {
        if (FieldOr(state, "project", "") != this->project.projectId) return;
        info.fetchTime = RequireField<DateTime>(state, "fetchTime");
        fetched = RequireField<Values>(state, "values");
        info.lastFetchStatus = LastFetchStatus::Success;
    });
}

Task<> RemoteConfig::Fetch() {
    using namespace FirebaseRequest;
    const auto request = Post(fmt::format("{}v1/projects/{}/namespaces/firebase:fetch", project.remoteConfigAddress,
                                          UrlEscape(project.projectId)),
                              {{"appId", project.appId},
                               {"appInstanceId", installationId},
                               {"languageCode", Device::CurrentLocale().Name()},
                               {"countryCode", Device::CurrentLocale().country}});
    const WebResponse response = co_await Web::Send(WithKey(request, project.apiKey)).Taken();
    const Values before = fetched;
    try {
        ReadAnswer(BodyOf(response), [this](const Json& answer) {
            if (RequireField<std::string>(answer, "state") != "NO_CHANGE")
                fetched = FieldOr(answer, "entries", Values());
        });
    } catch (const FirebaseException&) {
        NoteFailure(response);
        throw;
    }
    info = {.lastFetchStatus = LastFetchStatus::Success, .fetchTime = DateTime::UtcNow()};
    if (fetched == before) co_return;  // the usual case, and a write would make the frame wait for the disk
    WriteStateFile(file, {{"project", project.projectId}, {"fetchTime", info.fetchTime}, {"values", fetched}});
}

void RemoteConfig::NoteFailure(const WebResponse& response) {
    info.lastFetchStatus = LastFetchStatus::Failure;
    info.lastFetchFailureReason = FetchFailureReason::Error;
    if (response.status != 429) return;

    const auto retryAfter = response.headers.find("Retry-After");
    const auto seconds = retryAfter == response.headers.end() ? std::nullopt : ParseInt(retryAfter->second);
    info.lastFetchFailureReason = FetchFailureReason::Throttled;
    info.throttledEndTime = DateTime::UtcNow().AddSeconds(seconds.value_or(DefaultThrottleSeconds));
}

bool RemoteConfig::Activate() {
    return std::exchange(active, fetched) != fetched;
}

std::optional<std::string> RemoteConfig::Value(std::string_view key) const {
    for (const Values* layer : {&active, &defaults}) {
        if (const auto found = layer->find(key); found != layer->end()) return found->second;
    }
    return std::nullopt;
}

std::vector<std::string> RemoteConfig::Keys(std::string_view prefix) const {
    std::set<std::string> keys;
    for (const Values* layer : {&active, &defaults}) {
        for (const auto& [key, value] : *layer) {
            if (key.starts_with(prefix)) keys.insert(key);
        }
    }
    return {keys.begin(), keys.end()};
}

}  // namespace Backend
