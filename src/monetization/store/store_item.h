#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "player/records/virtual_currency.h"
#include "ui/bundles/ab_address.h"

namespace Norvik::inline Stores {

/// Something that the gem store sells, and how its card looks. The fields are the keys of a catalog item's custom data.
struct NV_StoreItem {
    virtual ~NV_StoreItem() = default;

    virtual bool RemovesAds() const { return false; }

    /// As the device's store words it, or else `PriceToString`.
    std::string GetLocalizedPriceToString() const;
    /// In dollars.
    std::string PriceToString() const;

    std::string itemId;
    std::uint32_t price = 0;  ///< In hundredths.
    NV_Currencies currencyKey = NV_Currencies::RM;
    std::string storeDescription;
    int discount = 0;  ///< In percent.
    std::string titleKey;
    bool highlighted = false;
    bool invertColors = false;
    std::optional<ABAddress> thumbnailAddress;
    std::optional<ABAddress> cardImageOverride;
};

struct NV_StoreItemGems : NV_StoreItem {
    int gemsToAward = 0;
};

/// Gems for real money.
struct NV_StoreItem_GemBundle final : NV_StoreItemGems {
    static constexpr std::string_view ItemClass = "NV_StoreItem_GemBundle";
};

struct NV_StoreItem_RemoveAds final : NV_StoreItemGems {
    static constexpr std::string_view ItemClass = "NV_StoreItem_RemoveAds";

    bool RemovesAds() const override { return true; }
};

/// Gems for watching a video.
struct NV_StoreItem_RewardedVideo final : NV_StoreItemGems {
    static constexpr std::string_view ItemClass = "NV_StoreItem_RewardedVideo";
};

/// Several packs sold as one. Its `gemsToAward` is the sum of theirs.
struct NV_StoreBundle final : NV_StoreItemGems {
    static constexpr std::string_view ItemClass = "NV_StoreBundle";

    bool RemovesAds() const override;

    /// Null for an id that gives no item.
    std::vector<std::shared_ptr<const NV_StoreItem>> items;
};

/// Throws JsonError.
void from_json(const Json& json, NV_StoreItemGems& item);

}  // namespace Norvik::inline Stores
