#pragma once

#include <string>
#include <vector>

#include "platform/core/ref.h"
#include "platform/scene/component.h"

inline namespace Platform {
class Text;
}

namespace Norvik {

class DebugAnalyticsTab;
class DebugGeneralInfoTab;
class DebugLogTab;
class DebugNotificationsTab;
class EasterEgg;
enum class HYQ_Engagement;
enum class HYQ_Lifecycle;

inline namespace UI {
class OverlayTabbedSheetTemplate;
}

/// Decides whether the app runs in debug mode: in a debug build, or on a device that the cloud lists as a
/// developer's. As a component of the dialog canvas it reads that list and owns the developer overlay.
class DebugManager final : public Component {
public:
    static constexpr std::string_view DEVICES_COLLECTION = "devices";
    static constexpr std::string_view DEVELOPER_DEVICES = "dev_devices";

    static bool IsDebugActive() { return IsDebugBuild() || IsDeveloperDevice(); }

    /// The first setter to turn debug mode on creates the log file.
    static bool IsDebugBuild();
    static void SetIsDebugBuild(bool value);
    static bool IsDeveloperDevice();
    static void SetIsDeveloperDevice(bool value);

    /// The player's rounds and the computer's levels, on one line.
    static std::string RoundsLine();

    void Show();
    void Close();
    void UpdateInfoTxt();

    /// The overlay's root, shown and hidden as a whole.
    Ref<Object> parent;
    Ref<OverlayTabbedSheetTemplate> overlayTabbedSheet;
    Ref<Text> txtInfo;
    Ref<EasterEgg> debugEasterEgg;
    Ref<DebugLogTab> debugTab;
    Ref<DebugAnalyticsTab> analyticsTab;
    Ref<DebugGeneralInfoTab> generalTab;
    Ref<DebugNotificationsTab> notificationsTab;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { handlers.Reset(); }

    void FeedTabs();
    Task<> LoadDeveloperDevices();
    void OnPlayerSegmentChanged(HYQ_Lifecycle lifecycle, HYQ_Engagement engagement);
    void SetOverlayActive(bool active) const;

    std::string lastPlayerSegment;
    Scope handlers;
};

}  // namespace Norvik
