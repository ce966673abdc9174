#pragma once

#include <string>
#include <variant>
#include <vector>

#include "analytics/conditions/condition.h"
#include "platform/core/json_fwd.h"

namespace Norvik {

enum class CrossPromotionFeature { CUSTOMIZE, SHARE };

/// "Customize" or "Share", as in the names of its images and texts.
std::string TitleOf(CrossPromotionFeature feature);
/// Without the maker's prefix, and without blanks.
std::string ShortAppNameOf(std::string_view appName);

/// An image that is downloaded once and cached.
struct RemoteImage {
    std::string CacheFile() const { return LocalFilename + ".dat"; }

    std::string URL;
    std::string LocalFilename;
};

/// One of the maker's apps.
struct AppDefinition {
    /// Its id in this platform's store.
    const std::string& AppID() const { return AppBundleName; }

    std::string AppName;
    std::string AppBundleName;
    std::string IOSAppId;
};

// Colours are HTML texts; titles and messages are localization keys.

struct CrossPromotionBannerConfig {
    std::string Color;
    std::string Title;
};

struct CrossPromotionAppBannerConfig : CrossPromotionBannerConfig {
    std::string AppName;
    RemoteImage Icon;
};

struct CrossPromotionFeatureBannerConfig : CrossPromotionBannerConfig {
    CrossPromotionFeature Feature{};
};

struct CrossPromotionMrecConfig {
    std::string ButtonColor;
    std::string Title;
    std::string Message;
};

struct CrossPromotionAppMrecConfig : CrossPromotionMrecConfig {
    std::string AppName;
    RemoteImage Icon;
    RemoteImage ButtonIcon;
};

struct CrossPromotionFeatureMrecConfig : CrossPromotionMrecConfig {
    CrossPromotionFeature Feature{};
};

using BannerPromotion = std::variant<CrossPromotionAppBannerConfig, CrossPromotionFeatureBannerConfig>;
using MrecPromotion = std::variant<CrossPromotionAppMrecConfig, CrossPromotionFeatureMrecConfig>;

/// When a promotion takes the place of a real ad.
struct CrossPromotionAdReplacementCondition {
    NV_Condition Condition;
    /// In percent.
    float ReplacementProbability = 0;
};

struct CrossPromotionAdsConfig {
    /// Seconds for which each entry is shown. With 0 or less the first one stays.
    int BannerDuration = 0;
    int MrecDuration = 0;
    /// Whether promotions, and not the static image, fill a slot that has no ad.
    bool BannerFallback = false;
    bool MrecFallback = false;
    CrossPromotionAdReplacementCondition BannerReplacementCondition;
    CrossPromotionAdReplacementCondition MrecReplacementCondition;
    std::vector<CrossPromotionAppBannerConfig> CrossPromotionAppBanners;
    std::vector<CrossPromotionFeatureBannerConfig> CrossPromotionFeatureBanners;
    std::vector<CrossPromotionAppMrecConfig> CrossPromotionAppMRECs;
    std::vector<CrossPromotionFeatureMrecConfig> CrossPromotionFeatureMRECs;
};

struct CrossPromotionMoreGameAppConfig {
    std::string ShortAppName() const { return ShortAppNameOf(AppName); }
    /// The key of its promotion text.
    std::string LocalizedText() const { return "NV_CrossPromo_Short_" + ShortAppName(); }

    std::string AppName;
    RemoteImage Thumbnail;
};

/// The apps of the more-games sheet.
struct CrossPromotionMoreGameConfig {
    /// Leaves out this app, and those without a store id.
    std::vector<CrossPromotionMoreGameAppConfig> eligibleApps() const;

    std::vector<CrossPromotionMoreGameAppConfig> MoreGameApps;
};

void from_json(const Json& json, AppDefinition& record);
void from_json(const Json& json, CrossPromotionAdsConfig& record);
void from_json(const Json& json, CrossPromotionMoreGameConfig& record);

}  // namespace Norvik
