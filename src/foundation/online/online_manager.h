#pragma once

#include <functional>
#include <optional>
#include <stdexcept>

#include "foundation/services/singleton_component.h"
#include "platform/core/alarm.h"
#include "platform/core/event.h"
#include "platform/io/web_request.h"

namespace Norvik {

/// Remote config's `RCNV_ONLINE_CONFIG`, in seconds.
struct OnlineConfig {
    int OnlineTimeout = 5;
    int ConnectionRefreshTimer = 1;
    float DisconnectionChangeThresholdDuration = 3;
    float ReconnectionChangeThresholdDuration = 1;
};

class NoInternetReachException : public std::runtime_error {
public:
    explicit NoInternetReachException(std::string operation)
        : std::runtime_error("Trying to " + operation + " when not connected to internet."),
          targetOperation(std::move(operation)) {}

    std::string targetOperation;
};

/// Tells whether the internet can be reached, by probing it regularly.
class NV_OnlineManager final : public SingletonComponent<NV_OnlineManager> {
public:
    /// The last probe's result; false until there is one.
    bool Connected() const { return connected.value_or(false); }
    /// Follows `Connected` once that has held for a while.
    bool StableConnected() const { return stableConnected.value_or(false); }

    /// Changes of `Connected`.
    Event<> ConnectionLost;
    Event<> ConnectionRestored;
    /// Changes of `StableConnected`.
    Event<> Disconnected;
    Event<> Reconnected;

    /// Ends once a probe has.
    Task<> WaitForConnectionStatus();
    /// Ends once `StableConnected` is known.
    Task<> WaitForStableStatus();
    void RefreshConnection() { Probe(); }
    /// A probe of its own, which changes nothing.
    Task<bool> IsConnected();

    /// Reads the configuration, probes, and takes the result as stable.
    Task<> Initialize();

private:
    void OnRegistered() override;
    void OnFixedStep() override;

    Task<> Probe();
    /// The request to the probed site; `isNews` tells which answer needs a frame at once.
    WebRequest ProbeRequest(std::function<bool(const WebResponse&)> isNews) const;
    void SetConnected(bool value);
    void SetStableConnected(bool value);
    Task<> Settle(bool value, float seconds);

    OnlineConfig config;
    double timeSinceLastConnectionChecked = 0;
    /// Wakes the app for the next probe, which is counted in fixed steps.
    Alarm nextProbe;
    std::optional<bool> connected;
    std::optional<bool> stableConnected;
    Task<> thresholdRoutine;
    /// Probes overlap, and a slow one must not undo a later one.
    int probesStarted = 0;
    int lastProbeApplied = 0;
};

}  // namespace Norvik
