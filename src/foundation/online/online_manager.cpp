#include "foundation/online/online_manager.h"

#include "backend/local/crash_reports.h"
#include "backend/services.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/io/web.h"

namespace Norvik {
namespace {

bool HasNetwork() {
    return Device::Reachability() != NetworkReachability::NotReachable;
}

}  // namespace

JSON_RECORD(OnlineConfig, OnlineTimeout, ConnectionRefreshTimer, DisconnectionChangeThresholdDuration,
            ReconnectionChangeThresholdDuration)

void NV_OnlineManager::OnRegistered() {
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { Initialize(); });
    Initialize();
}

Task<> NV_OnlineManager::Initialize() {
    config =
        NV_RemoteConfigController::instance().GetRCValueForObject<OnlineConfig>(RCNorvikInternal::RCNV_ONLINE_CONFIG);
    co_await Probe();
    SetStableConnected(Connected());
}

void NV_OnlineManager::OnFixedStep() {
    timeSinceLastConnectionChecked += Time::FixedStep;
    if (timeSinceLastConnectionChecked >= config.ConnectionRefreshTimer) {
        timeSinceLastConnectionChecked -= config.ConnectionRefreshTimer;
        Probe();
    }
    nextProbe.SetGameTime(Time::Game() + config.ConnectionRefreshTimer - timeSinceLastConnectionChecked);
}

Task<> NV_OnlineManager::WaitForConnectionStatus() {
    co_await Until([this] { return connected.has_value(); });
}

Task<> NV_OnlineManager::WaitForStableStatus() {
    co_await Until([this] { return stableConnected.has_value(); });
}

Task<bool> NV_OnlineManager::IsConnected() {
    if (!HasNetwork()) co_return false;
    co_return (co_await Web::Send(ProbeRequest({})).Taken()).Succeeded();
}

WebRequest NV_OnlineManager::ProbeRequest(std::function<bool(const WebResponse&)> isNews) const {
    return {.url = Backend::Services::instance().endpoints.probe,
            .timeout = static_cast<double>(config.OnlineTimeout),
            .isNews = std::move(isNews)};
}

Task<> NV_OnlineManager::Probe() {
    const int number = ++probesStarted;
    bool result = false;
    if (!HasNetwork()) {
        SetStableConnected(false);
    } else {
        // An answer that repeats the last needs no frame of its own: it is taken at the next frame that comes, at the
        // latest the next probe's, while the app sleeps on.
        const auto isNews = [last = connected](const WebResponse& answer) { return answer.Succeeded() != last; };
        result = (co_await Web::Send(ProbeRequest(isNews)).Taken()).Succeeded();
    }
    if (number < lastProbeApplied) co_return;
    lastProbeApplied = number;
    SetConnected(result);
}

void NV_OnlineManager::SetConnected(bool value) {
    const std::optional<bool> before = std::exchange(connected, value);
    if (!before || before == value) return;

    (value ? ConnectionRestored : ConnectionLost).Raise();
    thresholdRoutine.Stop();
    thresholdRoutine =
        Settle(value, value ? config.ReconnectionChangeThresholdDuration : config.DisconnectionChangeThresholdDuration);
    Backend::Services::instance().crashReports->SetCustomKey("online_status", FormatValue(value));
}

Task<> NV_OnlineManager::Settle(bool value, float seconds) {
    if (StableConnected() == value) co_return;
    co_await Seconds(seconds);
    SetStableConnected(value);
}

// An unknown status reads as false, so whoever has read it needs to hear of the first "connected" too.
void NV_OnlineManager::SetStableConnected(bool value) {
    if (std::exchange(stableConnected, value).value_or(false) == value) return;
    Debug::Log(value ? "[OnlineManager] : Reconnected" : "[OnlineManager] : Disconnected", this);
    (value ? Reconnected : Disconnected).Raise();
}

}  // namespace Norvik
