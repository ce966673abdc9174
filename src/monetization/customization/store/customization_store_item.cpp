/*
 * Gives a tile its names, its click handler and its icon. The icon's address is made of a bundle
 * name from category and variant and of an alias chosen by the kind of tile; it is set anew
 * whenever the mark changes.
 */
#include "monetization/customization/store/customization_store_item.h"

#include "monetization/customization/customization_config.h"
#include "platform/core/title_case.h"
#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

void ACustomizationStoreItem::Init(const std::string& category, const CustomizationProduct& variant,
                                   Callback onOptionSelected) {
    // Both names must be set before SetSelected, which builds the icon's address from them.
    categoryName = category;
    optionName = variant.Name;
    GetObject().SetName(optionName);
    SetSelected(false);
    ItemButton->onClick.Add(*this, [this, select = std::move(onOptionSelected)] { select(optionName); });
}

void ACustomizationStoreItem::SetSelected(bool selected) {
    SelectedMark->SetActive(selected);
    // The alias may depend on the mark, as it does for audio tiles, so the icon is set along with
    // it.
    IconAB->Set({GetAssetBundleName(), GetButtonSpriteAlias(optionName, selected)});
}

std::string ACustomizationStoreItem::GetAssetBundleName() const {
    return CustomizationProduct::ThumbnailBundleName(categoryName, optionName);
}

void CustomizationStoreAudioItem::Init(const std::string& category, const CustomizationProduct& variant,
                                       Callback onOptionSelected) {
    ACustomizationStoreItem::Init(category, variant, std::move(onOptionSelected));
    Label->Set("NV_GameOption_" + Capitalized(ToLower(category)) + "_" + Capitalized(ToLower(variant.Name)));
}

std::string CustomizationStoreAudioItem::GetButtonSpriteAlias(const std::string& option, bool selected) const {
    // "Off" in "sndfx", selected, gives "NoSoundBtn-On"; "Rain" in another category, not selected,
    // gives "RainMusicBtn-Off". The final On or Off is the mark, not the option.
    return (option == "Off" ? "No" : Capitalized(option)) + (categoryName == "sndfx" ? "Sound" : "Music") + "Btn-" +
           (selected ? "On" : "Off");
}

}  // namespace Norvik
