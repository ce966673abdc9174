#include "foundation/display/dpi_manager.h"

#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_asset.h"
#include "platform/core/json.h"
#include "platform/host/device.h"
#include "platform/scene/screen.h"

namespace Norvik {
namespace {

Static<std::optional<int>> storedDpi;

}  // namespace

JSON_RECORD(CustomDPI, MaximumHeight, DPI)
JSON_RECORD(DeviceCustomDPIs, Device, CustomDPIs)

void from_json(const Json& json, DPIManager& manager) {
    ReadField(json, "CustomDynamicDPIs", manager.CustomDynamicDPIs);
}

const DPIManager& DPIManager::Instance() {
    return NV_ProjectSettings::dpiManager();
}

int DPIManager::dpi() {
    if (!*storedDpi) {
        const int found = Instance()
                              .OverrideFor(Device::Model(), static_cast<int>(Screen::Height()))
                              .value_or(static_cast<int>(Screen::Dpi()));
        *storedDpi = found > 0 ? found : REFERENCE_DPI;
        DPIChanged->Raise();
    }
    return **storedDpi;
}

std::optional<int> DPIManager::OverrideFor(std::string_view model, int screenHeight) const {
    const auto device = std::ranges::find(CustomDynamicDPIs, model, &DeviceCustomDPIs::Device);
    if (device == CustomDynamicDPIs.end() || device->CustomDPIs.empty()) return std::nullopt;

    const auto distance = [screenHeight](CustomDPI entry) { return std::abs(entry.MaximumHeight - screenHeight); };
    return std::ranges::min(device->CustomDPIs, {}, distance).DPI;
}

const DPIManager& NV_ProjectSettings::dpiManager() {
    return SettingsAsset<DPIManager>("DPIManager");
}

}  // namespace Norvik
