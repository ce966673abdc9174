#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/json_fwd.h"
#include "platform/core/static.h"

namespace Norvik {

struct CustomDPI {
    int MaximumHeight = 0;  ///< The screen height, in pixels, that it is meant for.
    int DPI = 0;
};

struct DeviceCustomDPIs {
    std::string Device;
    std::vector<CustomDPI> CustomDPIs;
};

/// The one source of the device's DPI, and the settings that correct it for models that misreport theirs.
class DPIManager {
public:
    static constexpr int REFERENCE_DPI = 160;
    static constexpr int IOSDecimalDPI = 0;

    static const DPIManager& Instance();

    /// Fixed from its first read on.
    static int dpi();
    static float DPI_Ratio() { return static_cast<float>(dpi()) / REFERENCE_DPI; }

    static inline Static<Event<>> DPIChanged;

    /// The model's entry for the nearest screen height.
    std::optional<int> OverrideFor(std::string_view model, int screenHeight) const;

    std::vector<DeviceCustomDPIs> CustomDynamicDPIs;
};

void from_json(const Json& json, DPIManager& manager);

}  // namespace Norvik
