/*
 * Describes the custom store as remote config delivers it: optional categories, each with a bundle
 * name, a default and a list of variants.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "monetization/customization/downloads/remote_bundle.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

struct CustomStoreProductRemoteConfig {
    std::string VariantName;
    /// Only a mark: a variant is downloaded whenever its file is missing.
    bool Remote = false;
};

struct CustomStoreCategoryRemoteConfig {
    std::vector<std::string> VariantNames() const;

    // Also the preference key under which `CustomizationCategory` saves the player's choice, so
    // renaming it loses that choice.
    std::string BundleName;
    // Need not match a variant; `CustomizationCategory::LoadValue` then looks further.
    std::string DefaultVariantName;
    /// In display order.
    std::vector<CustomStoreProductRemoteConfig> Variants;
};

/// Remote config's `RCNV_CUSTOM_STORE_CONFIG`.
struct CustomStoreRemoteConfig {
    using Category = std::optional<CustomStoreCategoryRemoteConfig>;

    std::vector<CustomStoreCategoryRemoteConfig> Categories() const;
    static std::vector<RemoteBundleDefinition> AllRemoteBundles(const Category& category);

    // Each category is empty when absent, so test it before use.
    Category Backgrounds;
    Category CustomPieces;
    Category SndBackgrounds;
    Category Avatars;
    Category AdditionalCustomPieces;
};

void from_json(const Json& json, CustomStoreRemoteConfig& record);

}  // namespace Norvik
