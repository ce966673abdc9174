#pragma once

#include <map>

#include "monetization/customization/customization_config.h"
#include "monetization/customization/store/customization_store_item.h"
#include "platform/widgets/controls/scroll_view.h"

namespace Norvik {

/// The panel of one category: a row of tiles, of which one is marked.
class ACustomizationStoreCategory : public Component {
public:
    /// Makes a tile for each variant whose thumbnail is there.
    void Init(CustomizationCategoryPtr shown);

    /// Whether the player has tapped a variant other than the one in use.
    bool OptionValueChanged() const;
    const CustomizationCategory& GetCategory() const { return *category; }
    std::string GetCurrentItemOptionValue() const { return CurrentItem ? CurrentItem->optionValue : ""; }

    Ref<Object> contentParent;
    Ref<LocalizedText> Label;
    Ref<ScrollView> scrollRect;

private:
    virtual View itemTemplate() const = 0;

    void CreateItems();
    void CreateItem(const CustomizationProduct& variant);
    /// Marks none if the variant has no tile.
    void SetCurrentItem(const std::string& variant);
    void OnOptionSelected(const std::string& value);

    CustomizationCategoryPtr category;
    std::map<std::string, Ref<ACustomizationStoreItem>> items;
    Ref<ACustomizationStoreItem> CurrentItem;
};

template <std::derived_from<ACustomizationStoreItem> Item>
class CustomizationStoreCategory final : public ACustomizationStoreCategory {
    View itemTemplate() const override {
        return Template(+[](Item& item) { return CustomizationItemView(item); });
    }
};

using CustomizationStoreAudioCategory = CustomizationStoreCategory<CustomizationStoreAudioItem>;
using CustomizationStoreCustomPieceCategory = CustomizationStoreCategory<CustomizationStoreCustomPieceItem>;
using CustomizationStoreBackgroundCategory = CustomizationStoreCategory<CustomizationStoreBackgroundItem>;
using CustomizationStoreAvatarCategory = CustomizationStoreCategory<CustomizationStoreAvatarItem>;

View CustomizationCategoryView(ACustomizationStoreCategory& panel);

}  // namespace Norvik
