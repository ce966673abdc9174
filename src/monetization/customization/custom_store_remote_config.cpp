/*
 * Reads the custom store's remote config from JSON and answers simple queries on it: a category's
 * variant names, the categories present and the bundles marked remote. The results are copies, so
 * changing them leaves the record alone.
 */
#include "monetization/customization/custom_store_remote_config.h"

#include "platform/core/json.h"

namespace Norvik {

JSON_RECORD(CustomStoreProductRemoteConfig, VariantName, Remote)
JSON_RECORD(CustomStoreCategoryRemoteConfig, BundleName, DefaultVariantName, Variants)
JSON_RECORD(CustomStoreRemoteConfig, Backgrounds, CustomPieces, SndBackgrounds, Avatars, AdditionalCustomPieces)

std::vector<std::string> CustomStoreCategoryRemoteConfig::VariantNames() const {
    std::vector<std::string> names;
    for (const auto& variant : Variants) names.push_back(variant.VariantName);
    return names;
}

std::vector<CustomStoreCategoryRemoteConfig> CustomStoreRemoteConfig::Categories() const {
    std::vector<CustomStoreCategoryRemoteConfig> present;
    // This list fixes the order of the result; absent categories leave no gap.
    for (const Category& category : {Backgrounds, CustomPieces, SndBackgrounds, Avatars, AdditionalCustomPieces}) {
        if (category) present.push_back(*category);
    }
    return present;
}

// Names are lowercased, so "Avatars" with "Cat" gives "avatars" and "cat". An absent category
// gives an empty list.
std::vector<RemoteBundleDefinition> CustomStoreRemoteConfig::AllRemoteBundles(const Category& category) {
    if (!category) return {};
    std::vector<RemoteBundleDefinition> bundles;
    for (const auto& variant : category->Variants) {
        if (variant.Remote) bundles.push_back({ToLower(category->BundleName), ToLower(variant.VariantName)});
    }
    return bundles;
}

}  // namespace Norvik
