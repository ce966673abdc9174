/*
 * Fills the panel of a category with tiles and keeps track of the marked one. A tap comes back
 * through the tile's callback, moves the mark, records the value in the tile and requests the
 * product's download. The store reads that value when the player saves.
 */
#include "monetization/customization/store/customization_store_category.h"

#include "foundation/logging/guard.h"
#include "monetization/customization/customization_controller.h"
#include "platform/core/title_case.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

void ACustomizationStoreCategory::Init(CustomizationCategoryPtr shown) {
    category = std::move(shown);
    const std::string name = TitleCase(category->Name, '_');
    GetObject().SetName(name);
    // The title-cased name is also part of the localization key, so a renamed category needs a
    // text under the new key.
    Label->Set("NV_GameOption_" + name + "_Title");

    CreateItems();
    // The tiles must exist by now, since the saved value is looked up among them. Marking a tile
    // here leaves its optionValue empty, so it does not count as a choice.
    Attempt([this] { SetCurrentItem(category->LoadValue()); });
    if (CurrentItem) scrollRect->CenterOn(CurrentItem->GetObject());
}

bool ACustomizationStoreCategory::OptionValueChanged() const {
    // Two cases are no change: an empty value, when nothing was tapped, and a tap on the variant
    // already in use.
    const std::string value = GetCurrentItemOptionValue();
    return !value.empty() && value != category->LoadValue();
}

void ACustomizationStoreCategory::CreateItems() {
    for (const CustomizationProduct& variant : category->Products) {
        if (variant.ThumbnailBundle->IsDownloaded()) CreateItem(variant);
    }
}

void ACustomizationStoreCategory::CreateItem(const CustomizationProduct& variant) {
    const auto item = items[variant.Name] = Spawn(contentParent, itemTemplate()).Get<ACustomizationStoreItem>();
    item->Init(category->Name, variant, [this](const std::string& value) { OnOptionSelected(value); });
}

void ACustomizationStoreCategory::SetCurrentItem(const std::string& variant) {
    // Unmarking comes first, so a second tap on the same tile leaves it marked.
    if (CurrentItem) CurrentItem->SetSelected(false);
    CurrentItem = items.contains(variant) ? items.at(variant) : nullptr;
    if (CurrentItem) CurrentItem->SetSelected(true);
}

void ACustomizationStoreCategory::OnOptionSelected(const std::string& value) {
    SetCurrentItem(value);
    // The value comes from a tile in items, so SetCurrentItem has found it. Tiles tapped earlier
    // keep their values, but only the current one is read.
    CurrentItem->optionValue = value;
    NV_CustomizationController::RequestProductDownload(*category->GetProduct(value));
}

}  // namespace Norvik
