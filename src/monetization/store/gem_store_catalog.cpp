/*
 * Turns PlayFab catalog entries into pack objects: the item class chooses the type, and the JSON
 * in the custom data fills it. Bundles call back into Convert for each part and carry along the
 * ids they are inside of. Store offers take the same route and then receive the id, name and price
 * that apply in the store. An entry that cannot be converted gives null, which callers have to
 * check.
 */
#include <algorithm>

#include "foundation/logging/debug.h"
#include "monetization/store/gem_store.h"
#include "platform/core/json.h"
#include "player/user_data.h"

namespace Norvik::inline Stores {
namespace {

using Backend::CatalogItem;
using Pack = std::shared_ptr<NV_StoreItemGems>;
/// The ids of the bundles that are being unpacked, the outermost first.
using Enclosing = std::vector<std::string>;

Pack Convert(const CatalogItem& entry, const Enclosing& enclosing);

template <class Kind>
std::shared_ptr<Kind> Parse(const CatalogItem& entry) {
    auto pack = std::make_shared<Kind>();
    // An empty string is not valid JSON, so an entry without custom data is read as an empty
    // object.
    from_json(ParseJson(entry.CustomData.empty() ? "{}" : entry.CustomData), *pack);
    return pack;
}

// The ids are taken by value, so each branch sees only its own ancestors. If A holds B and C, and
// B holds A, the inner A is found in [A, B] and gives null, which ends the recursion, while C is
// still unpacked with [A].
Pack ParseBundle(const CatalogItem& entry, Enclosing enclosing) {
    const std::string id = Trim(entry.ItemId);
    if (std::ranges::count(enclosing, id) > 0) return nullptr;
    enclosing.push_back(id);

    const auto bundle = Parse<NV_StoreBundle>(entry);
    // Replaces any amount from the custom data with the sum of the parts: 100 and 50 give 150.
    bundle->gemsToAward = 0;
    for (const std::string& partId : entry.Bundle.BundledItems) {
        const CatalogItem* partEntry = UserData::GetCatalogItemById(partId);
        const Pack part = partEntry ? Convert(*partEntry, enclosing) : nullptr;
        // A part that failed keeps its place as null, so readers of items must expect nulls.
        bundle->items.push_back(part);
        if (part) bundle->gemsToAward += part->gemsToAward;
    }
    return bundle;
}

Pack Convert(const CatalogItem& entry, const Enclosing& enclosing) {
    const std::string& kind = entry.ItemClass;
    // Parts pass through here too, so unreadable JSON in one part costs the bundle that part only.
    try {
        if (kind == NV_StoreItem_RemoveAds::ItemClass) return Parse<NV_StoreItem_RemoveAds>(entry);
        if (kind == NV_StoreItem_GemBundle::ItemClass) return Parse<NV_StoreItem_GemBundle>(entry);
        if (kind == NV_StoreItem_RewardedVideo::ItemClass) return Parse<NV_StoreItem_RewardedVideo>(entry);
        if (kind == NV_StoreBundle::ItemClass) return ParseBundle(entry, enclosing);
    } catch (const JsonError& error) {
        Debug::LogError(Concat("Trying to deserialize ", entry.ItemId, " to class ", kind, "."));
        Debug::LogException(error, ExceptionSource::NV);
    }
    return nullptr;
}

std::optional<std::uint32_t> PriceIn(NV_Currencies currency, const Backend::StoreItem& offer) {
    const auto price = offer.VirtualCurrencyPrices.find(NameOf(currency));
    return price == offer.VirtualCurrencyPrices.end() ? std::nullopt : std::optional(price->second);
}

}  // namespace

Pack NV_GemStore::ConvertCatalogItemToNVStoreItem(const CatalogItem* entry) {
    return entry ? Convert(*entry, {}) : nullptr;
}

Pack NV_GemStore::ConvertStoreItemToNVStoreItemGem(const Backend::StoreItem& offer) {
    const CatalogItem* entry = UserData::GetCatalogItemById(offer.ItemId);
    Pack pack = ConvertCatalogItemToNVStoreItem(entry);
    // Also covers a missing entry, so entry can be dereferenced below.
    if (!pack) return nullptr;

    pack->itemId = Trim(offer.ItemId);
    pack->storeDescription = entry->DisplayName;
    // RM wins when the offer has both currencies. With neither, the currency is GE and the price
    // stays as the catalog's data set it.
    pack->currencyKey = PriceIn(NV_Currencies::RM, offer) ? NV_Currencies::RM : NV_Currencies::GE;
    pack->price = PriceIn(pack->currencyKey, offer).value_or(pack->price);
    return pack;
}

}  // namespace Norvik::inline Stores
