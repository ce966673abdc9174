#include "session/settings/settings_tab.h"

#include "monetization/customization/customization_controller.h"
#include "session/settings/setting_skins_navigation_list.h"

namespace Norvik {

void SettingsTab::OnShow() {
    if (std::exchange(firstTime, false)) CreateSkinSettings();
    settingLanguage->Init();
    settingDisplayName->Init();
    for (const auto& setting : dynamicSettings) setting->Init();
}

Task<bool> SettingsTab::CanHide() {
    if (!co_await settingLanguage->Save()) co_return false;
    co_return co_await settingDisplayName->Save();
}

void SettingsTab::CreateSkinSettings() {
    const auto& config = NV_CustomizationController::instance().Config;
    if (!config) return;
    for (const auto& category : config->Categories) {
        std::vector<std::string> variants;
        for (const CustomizationProduct& product : category->Products) {
            if (product.ProductBundle->IsDownloaded()) variants.push_back(product.Name);
        }
        if (!variants.empty()) CreateSkinSetting(category->Name, std::move(variants), category->LoadValue());
    }
}

void SettingsTab::CreateSkinSetting(const std::string& skinName, std::vector<std::string> variantList,
                                    std::string currentItem) {
    const auto row = Spawn(settingsParent, SkinSettingView, skinName);
    dynamicSettings.emplace_back(row);
    row->Setup(skinName, std::move(variantList), std::move(currentItem));
}

}  // namespace Norvik
