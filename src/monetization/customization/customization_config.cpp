/*
 * Turns the store's remote record into categories of products and settles which product of a
 * category is in use. The config registers each usable category once, and the category builds its
 * products, each with a bundle for itself and one for its thumbnail. Choices are kept in the
 * preferences under the category's name and matched without regard to case.
 */
#include "monetization/customization/customization_config.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "platform/io/preferences.h"
#include "ui/bundles/asset_bundle_manager.h"

namespace Norvik {

// `ToLower(Name)` reads the member, not the record, so `Name` must be declared before
// `ProductBundle`. For "Avatars" and "Cat" the product's bundle is "avatars" with "cat", and the
// thumbnail's is "avatars_thumbnail_cat" with the default theme as its variant.
CustomizationProduct::CustomizationProduct(const std::string& categoryName,
                                           const CustomStoreProductRemoteConfig& record)
    : Name(record.VariantName),
      IsRemote(record.Remote),
      ProductBundle(std::make_shared<RemoteBundle>(ToLower(categoryName), ToLower(Name))),
      ThumbnailBundle(std::make_shared<RemoteBundle>(ThumbnailBundleName(categoryName, Name),
                                                     std::string(AssetBundleManager::defaultThemeName))) {}

std::string CustomizationProduct::ThumbnailBundleName(std::string_view categoryName, std::string_view variantName) {
    return ToLower(Concat(categoryName, "_thumbnail_", variantName));
}

CustomizationCategory::CustomizationCategory(const CustomStoreCategoryRemoteConfig& record)
    : Name(record.BundleName), DefaultVariantName(record.DefaultVariantName) {
    for (const auto& variant : record.Variants) {
        // Of names that differ only in case the first wins: after "Cat", a "cat" is skipped.
        // Otherwise the lookups could not tell them apart.
        if (FindIgnoringCase(variant.VariantName)) continue;
        // A product that fails with a `FileError` is logged and left out, and the remaining ones
        // are still built.
        try {
            Products.emplace_back(Name, variant);
        } catch (const FileError& error) {
            Debug::LogCustomException(error, ExceptionSource::NV, Debug::LogCategory::GAME, this);
        }
    }
}

// Tries the saved choice, then the default, then the products in their listed order, and takes the
// first that is downloaded. It throws when none is, so callers must expect that.
std::string CustomizationCategory::LoadValue() const {
    for (const std::string& name : {Preferences::GetString(Name, DefaultVariantName), DefaultVariantName}) {
        const CustomizationProduct* product = FindIgnoringCase(name);
        if (product && product->ProductBundle->IsDownloaded()) return product->Name;
    }
    for (const CustomizationProduct& product : Products) {
        if (product.ProductBundle->IsDownloaded()) return product.Name;
    }
    throw BundleError("No variant of " + Name + " is on this device");
}

// Stores the product's own spelling, which the exact match in `GetProduct` relies on. An unknown
// value is logged and the earlier choice stays. Whether the product is downloaded is not checked
// here; `LoadValue` does that.
void CustomizationCategory::SaveValue(std::string_view value) const {
    if (const CustomizationProduct* product = FindIgnoringCase(value))
        return Preferences::SetString(Name, product->Name);
    const std::invalid_argument error(
        Concat("Trying to save setting ", Name, ", ", value, " not found in supplied options."));
    Debug::LogCustomException(error, ExceptionSource::NV, Debug::LogCategory::GAME, this);
}

// Unlike the other lookups this one demands the exact case: "cat" does not find "Cat".
const CustomizationProduct* CustomizationCategory::GetProduct(std::string_view name) const {
    const CustomizationProduct* product = FindIgnoringCase(name);
    return product && product->Name == name ? product : nullptr;
}

RemoteBundles CustomizationCategory::Thumbnails() const {
    RemoteBundles thumbnails;
    for (const CustomizationProduct& product : Products) thumbnails.push_back(product.ThumbnailBundle);
    return thumbnails;
}

// The pointer leads into `Products`, so it holds only while that container is unchanged.
const CustomizationProduct* CustomizationCategory::FindIgnoringCase(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Products, [&](const auto& product) { return EqualsIgnoreCase(product.Name, name); });
    return found == Products.end() ? nullptr : &*found;
}

// `Register` searches and extends `Categories`, so that member must be declared before these five:
// members are initialized in the order of their declaration, not of this list.
CustomizationConfig::CustomizationConfig(const CustomStoreRemoteConfig& record)
    : SndBackgrounds(Register(record.SndBackgrounds)),
      CustomPieces(Register(record.CustomPieces)),
      Backgrounds(Register(record.Backgrounds)),
      Avatars(Register(record.Avatars)),
      AdditionalCustomPieces(Register(record.AdditionalCustomPieces)) {}

CustomizationCategoryPtr CustomizationConfig::GetCategory(std::string_view name) const {
    const auto found =
        std::ranges::find_if(Categories, [&](const auto& category) { return EqualsIgnoreCase(category->Name, name); });
    return found == Categories.end() ? nullptr : *found;
}

CustomizationCategoryPtr CustomizationConfig::Register(const CustomStoreRemoteConfig::Category& record) {
    // An absent category, or one whose name is already taken in any case, gives null, so users of
    // the five members must check them.
    if (!record || GetCategory(record->BundleName)) return nullptr;
    const auto category = std::make_shared<const CustomizationCategory>(*record);
    // A category left without products is not listed either.
    return category->Products.empty() ? nullptr : Categories.emplace_back(category);
}

}  // namespace Norvik
