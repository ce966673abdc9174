#include "monetization/store/store_item.h"

#include <algorithm>

#include "monetization/store/iap_controller.h"
#include "platform/core/format.h"
#include "platform/core/json.h"

namespace Norvik::inline Stores {

std::string NV_StoreItem::GetLocalizedPriceToString() const {
    std::string localized = NV_IAPController::instance().GetLocalizedPriceString(itemId);
    return localized.empty() ? PriceToString() : localized;
}

std::string NV_StoreItem::PriceToString() const {
    return FormatValue(price / 100.0, "C2");
}

bool NV_StoreBundle::RemovesAds() const {
    return std::ranges::any_of(items, [](const auto& item) { return item && item->RemovesAds(); });
}

void from_json(const Json& json, NV_StoreItemGems& item) {
    ReadField(json, "itemId", item.itemId);
    ReadField(json, "price", item.price);
    ReadField(json, "currencyKey", item.currencyKey);
    ReadField(json, "storeDescription", item.storeDescription);
    ReadField(json, "discount", item.discount);
    ReadField(json, "titleKey", item.titleKey);
    ReadField(json, "highlighted", item.highlighted);
    ReadField(json, "invertColors", item.invertColors);
    ReadField(json, "thumbnailAddress", item.thumbnailAddress);
    ReadField(json, "cardImageOverride", item.cardImageOverride);
    ReadField(json, "gemsToAward", item.gemsToAward);
    if (item.gemsToAward < 0) throw JsonError("a pack cannot take gems away");
}

}  // namespace Norvik::inline Stores
