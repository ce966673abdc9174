#pragma once

#include <map>

#include "foundation/remote_config/remote_config_assets.h"
#include "foundation/services/base_service.h"

inline namespace Platform {
template <class T>
T FromJson(const Json& json);
}

namespace Norvik {

/// The service through which the app reads its tunable values. They are fixed once it is ready; until then every read
/// answers its fallback.
class NV_RemoteConfigController final : public BaseService<NV_RemoteConfigController> {
public:
    static constexpr int FETCH_TIMEOUT_MS = 3000;

    /// Nothing until the service is ready; then "" for an unknown key.
    std::optional<std::string> GetRCValue(const RCKey& rcKey) const;
    std::string GetRCValueStr(const RCKey& rcKey, std::string fallback = {}) const;

    /// For bool, int and float.
    template <class T>
    T GetRCValueForGeneric(const RCKey& rcKey, T fallback = {}) const;

    /// The value read as JSON; what does not parse is logged. The caller includes "platform/core/json.h".
    template <class T>
    T GetRCValueForStruct(const RCKey& rcKey, T fallback = {}) const {
        ReadJson(rcKey, [&](const Json& json) { fallback = FromJson<T>(json); });
        return fallback;
    }

    template <class T>
    T GetRCValueForObject(const RCKey& rcKey, T fallback = {}) const {
        return GetRCValueForStruct<T>(rcKey, std::move(fallback));
    }

    /// Calls back once the values are there, which may be at once.
    void RegisterFetchCallback(const Owner& owner, std::function<void()> callback) {
        WhenReady(owner, std::move(callback));
    }

    /// The override is for players whose first install is recent enough.
    static std::string TryGetRCConditional(std::string originalValue, std::string overrideValue);
    std::optional<std::string> TryGetRcValue_DEBUG_OVERRIDE(const RCKey& rcKey) const;

    /// The running or last fetch.
    Task<> RemoteConfigTask;

private:
    Task<> InitializeRequirements() override;

    static std::map<std::string, std::string, std::less<>> BuildDefaults();
    void ActivateLastFetchedValues();
    Task<> Fetch(int maxWaitMillisecondsForFetch);
    void CompleteFetch();
    void ReadJson(const RCKey& rcKey, const std::function<void(const Json&)>& read) const;

    SdkRemoteConfigOverridesScriptable DEBUG_RemoteConfigOverrides;
};

}  // namespace Norvik
