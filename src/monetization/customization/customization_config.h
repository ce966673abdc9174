#pragma once

#include "monetization/customization/custom_store_remote_config.h"

namespace Norvik {

/// One variant of a category.
struct CustomizationProduct {
    /// Throws `FileError` for names that cannot be part of a file's.
    CustomizationProduct(const std::string& categoryName, const CustomStoreProductRemoteConfig& record);

    static std::string ThumbnailBundleName(std::string_view categoryName, std::string_view variantName);

    std::string Name;
    bool IsRemote;
    RemoteBundlePtr ProductBundle;
    RemoteBundlePtr ThumbnailBundle;
};

/// A bundle whose theme the player chooses. The choice is kept in the preferences under the bundle's name.
class CustomizationCategory {
public:
    /// Variants with unusable names are logged and left out.
    explicit CustomizationCategory(const CustomStoreCategoryRemoteConfig& record);

    /// The chosen variant; if its file is missing, the default or else the first that is there. Throws if none is.
    std::string LoadValue() const;
    /// In any letter case. A name that is no variant's is logged.
    void SaveValue(std::string_view value) const;

    /// By its exact name, or null.
    const CustomizationProduct* GetProduct(std::string_view name) const;
    RemoteBundles Thumbnails() const;

    std::string Name;
    std::string DefaultVariantName;
    std::vector<CustomizationProduct> Products;

private:
    const CustomizationProduct* FindIgnoringCase(std::string_view name) const;
};

using CustomizationCategoryPtr = std::shared_ptr<const CustomizationCategory>;

/// Everything that can be customized. A category is null if the record lacks it, gives it no usable variant, or has
/// used its name before.
class CustomizationConfig {
public:
    explicit CustomizationConfig(const CustomStoreRemoteConfig& record);

    /// In any letter case, or null.
    CustomizationCategoryPtr GetCategory(std::string_view name) const;

    /// The five below, in their order.
    std::vector<CustomizationCategoryPtr> Categories;
    CustomizationCategoryPtr SndBackgrounds;
    CustomizationCategoryPtr CustomPieces;
    CustomizationCategoryPtr Backgrounds;
    CustomizationCategoryPtr Avatars;
    CustomizationCategoryPtr AdditionalCustomPieces;

private:
    CustomizationCategoryPtr Register(const CustomStoreRemoteConfig::Category& record);
};

}  // namespace Norvik
