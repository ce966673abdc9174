#include "foundation/remote_config/remote_config_controller.h"

#include "backend/services.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

Backend::RemoteConfig& Client() {
    return Backend::Services::instance().remoteConfig;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    if constexpr (std::same_as<T, bool>) return ParseBool(text);
    if constexpr (std::same_as<T, int>) return ParseInt(text);
    if constexpr (std::same_as<T, float>) return ParseFloat(text);
}

}  // namespace

std::optional<std::string> NV_RemoteConfigController::GetRCValue(const RCKey& rcKey) const {
    if (!IsReady()) return std::nullopt;
    if (auto overridden = TryGetRcValue_DEBUG_OVERRIDE(rcKey)) return overridden;
    return Client().Value(rcKey.name).value_or("");
}

std::string NV_RemoteConfigController::GetRCValueStr(const RCKey& rcKey, std::string fallback) const {
    std::string value = GetRCValue(rcKey).value_or("");
    return value.empty() ? std::move(fallback) : std::move(value);
}

template <class T>
T NV_RemoteConfigController::GetRCValueForGeneric(const RCKey& rcKey, T fallback) const {
    return Parse<T>(GetRCValueStr(rcKey)).value_or(fallback);
}

template bool NV_RemoteConfigController::GetRCValueForGeneric(const RCKey&, bool) const;
template int NV_RemoteConfigController::GetRCValueForGeneric(const RCKey&, int) const;
template float NV_RemoteConfigController::GetRCValueForGeneric(const RCKey&, float) const;

void NV_RemoteConfigController::ReadJson(const RCKey& rcKey, const std::function<void(const Json&)>& read) const {
    const std::string text = GetRCValueStr(rcKey);
    if (text.empty()) return;
    try {
        const Json json = ParseJson(text);
        if (json.is_null()) throw JsonError("a value is required");
        read(json);
    } catch (const std::exception& error) {
        LogException(JsonError::Within(rcKey.name, error));
    }
}

std::string NV_RemoteConfigController::TryGetRCConditional(std::string originalValue, std::string overrideValue) {
    const bool applied = UserData::preferences().IsConditionalOverrideApplied();
    return applied ? std::move(overrideValue) : std::move(originalValue);
}

std::optional<std::string> NV_RemoteConfigController::TryGetRcValue_DEBUG_OVERRIDE(const RCKey& rcKey) const {
    return DebugManager::IsDebugActive() ? DEBUG_RemoteConfigOverrides.TryGetRcOverride(rcKey) : std::nullopt;
}

// The client takes its defaults in memory and cannot fail to, so they are served whatever else goes wrong.
Task<> NV_RemoteConfigController::InitializeRequirements() {
    Client().SetDefaults(BuildDefaults());
    ActivateLastFetchedValues();
    co_await Fetch(FETCH_TIMEOUT_MS);
    DEBUG_RemoteConfigOverrides = ProjectSettingsController::settings().debugRemoteConfigOverrides;
}

Backend::RemoteConfig::Values NV_RemoteConfigController::BuildDefaults() {
    const NV_ProjectSettings& project = ProjectSettingsController::settings();
    const NV_GameSettings& game = project.gameSettings();

    Backend::RemoteConfig::Values defaults;
    for (const auto& [key, declared] : TextsOf(RCNorvikInternal{})) {
        defaults[NameOf(key)] = game.sdkRemoteConfigOverrides.TryGetRcOverride(key).value_or(std::string(declared));
    }
    for (const auto& [key, value] : project.rcGameKeys().gameKeys) {
        if (!defaults.emplace(key, value).second) throw std::invalid_argument("The game key " + key + " is doubled");
    }
    defaults[NameOf(RCNorvikInternal::RCNV_HOME_BTNS_ORDER)] = game.mainMenuButtonsOrderJson;
    for (const auto& [key, value] : game.sdkRemoteConfigConditionals.rcOverrides) {
        const auto entry = defaults.find(key);
        if (entry == defaults.end()) throw std::invalid_argument("The conditional key " + key + " has no default");
        entry->second = TryGetRCConditional(entry->second, value);
    }
    return defaults;
}

void NV_RemoteConfigController::ActivateLastFetchedValues() {
    try {
        const bool activated = Client().Activate();
        if (DebugManager::IsDebugActive()) {
            for (const char* prefix : {"RCNV", "RCG"}) {
                for (const std::string& key : Client().Keys(prefix)) {
                    Log(Concat("Remote config value ", key, " : ", Client().Value(key)));
                }
            }
        }
        Log(Format("Remote config values activated[{0}]", activated));
    } catch (const std::exception& error) {
        LogException(error);
    }
}

Task<> NV_RemoteConfigController::Fetch(int maxWaitMillisecondsForFetch) {
    const double start = Time::Game();
    const double deadline = Time::Real() + maxWaitMillisecondsForFetch / 1000.0;
    RemoteConfigTask = Client().Fetch();
    RemoteConfigTask.Watch();
    co_await Until::OrRealTime([&] { return RemoteConfigTask.IsDone(); }, deadline);
    CompleteFetch();

    const int limit = maxWaitMillisecondsForFetch / 1000;
    if (RemoteConfigTask.IsDone()) {
        Log(Format("Fetching completed in time: {0}/{1} seconds.", static_cast<float>(Time::Game() - start), limit));
    } else {
        Log(Format("Fetching was longer than {0} seconds. Continuing without activation", limit));
    }
}

void NV_RemoteConfigController::CompleteFetch() {
    if (RemoteConfigTask.IsCancelled()) {
        Log("Fetch canceled.");
    } else if (RemoteConfigTask.Failed()) {
        LogError("Fetch encountered an error.");
    } else if (RemoteConfigTask.IsDone()) {
        Log("Fetch completed successfully!");
    }

    const Backend::RemoteConfigInfo& info = Client().Info();
    if (info.lastFetchStatus == Backend::LastFetchStatus::Success) {
        ActivateLastFetchedValues();
        Log(Format("Remote data loaded and ready (last fetch time {0}).", info.fetchTime));
    } else if (info.lastFetchStatus == Backend::LastFetchStatus::Pending) {
        Log("Latest Fetch call still pending.");
    } else if (info.lastFetchFailureReason == Backend::FetchFailureReason::Throttled) {
        Log(Concat("Fetch throttled until ", info.throttledEndTime));
    } else {
        Log("Fetch failed for unknown reason");
    }
}

}  // namespace Norvik
