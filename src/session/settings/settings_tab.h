#pragma once

#include "session/settings/setting_display_name.h"
#include "session/settings/setting_language.h"
#include "ui/windows/overlay_tab.h"

namespace Norvik {

/// The language, the display name and a row for each skin. The first two are saved when the window closes.
class SettingsTab final : public OverlayTab {
public:
    void OnShow() override;
    Task<bool> CanHide() override;

    Ref<SettingLanguage> settingLanguage;
    Ref<SettingDisplayName> settingDisplayName;
    Ref<Object> settingsParent;

private:
    /// One for each customization category, with the variants that are on the device.
    void CreateSkinSettings();
    void CreateSkinSetting(const std::string& skinName, std::vector<std::string> variantList, std::string currentItem);

    std::vector<Ref<IGeneralSetting>> dynamicSettings;
    bool firstTime = true;
};

View SettingsTabView(SettingsTab& tab);

}  // namespace Norvik
