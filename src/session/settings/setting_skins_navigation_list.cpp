#include "session/settings/setting_skins_navigation_list.h"

#include "monetization/customization/customization_controller.h"
#include "monetization/customization/images/image_from_web.h"
#include "platform/core/enum_names.h"
#include "session/norvik_adapter.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {

void SettingSkinsNavigationList::Setup(std::string bundleName, std::vector<std::string> variants,
                                       std::string currentItem) {
    skinName = std::move(bundleName);
    SetupList(std::move(variants), std::move(currentItem));
}

Task<bool> SettingSkinsNavigationList::Save() {
    const CustomizationCategoryPtr category = NV_CustomizationController::instance().GetCategory(skinName);
    if (modified() && category) {
        category->SaveValue(ItemAt(itemIndex().value()));
        NorvikAdapter::instance().OnGameOptionModified(skinName);
    }
    SetModified(false);
    co_return true;
}

void SettingSkinsNavigationList::OnListItemChanged(int index) {
    const std::string& variant = ItemAt(index);
    txtTitle->Set("NV_Customization_Skin_Title_" + skinName);
    txtPosition->SetText(Format("{0} / {1}", index + 1, ItemCount()));
    ShowPreview(variant);

    AssetBundleManager::ReloadAssetBundleTheme(skinName, variant, false);
    SetModified(!EqualsIgnoreCase(variant, AssetBundleManager::GetAssetBundleCurrentTheme(skinName)));
    Save();
}

void SettingSkinsNavigationList::ShowPreview(const std::string& variant) {
    // Or a variant without a picture would show its neighbour's.
    img->GetObject().Get<Image>()->SetSprite(nullptr);
    img->filename = Format("{0}_{1}_{2}", skinName, variant, NameOf(NorvikAdapter::screenResolutionVariant()));
    img->TryToLoadSprite();
}

}  // namespace Norvik
