#include "monetization/promotion/cross_promotion_config.h"

#include "monetization/promotion/cross_promotion_controller.h"
#include "platform/core/json.h"
#include "platform/core/title_case.h"

namespace Norvik {

JSON_RECORD(RemoteImage, URL, LocalFilename)
JSON_RECORD(AppDefinition, AppName, AppBundleName, IOSAppId)
JSON_RECORD(CrossPromotionAppBannerConfig, Color, Title, AppName, Icon)
JSON_RECORD(CrossPromotionFeatureBannerConfig, Color, Title, Feature)
JSON_RECORD(CrossPromotionAppMrecConfig, ButtonColor, Title, Message, AppName, Icon, ButtonIcon)
JSON_RECORD(CrossPromotionFeatureMrecConfig, ButtonColor, Title, Message, Feature)
JSON_RECORD(CrossPromotionAdReplacementCondition, Condition, ReplacementProbability)
JSON_RECORD(CrossPromotionAdsConfig, BannerDuration, MrecDuration, BannerFallback, MrecFallback,
            BannerReplacementCondition, MrecReplacementCondition, CrossPromotionAppBanners,
            CrossPromotionFeatureBanners, CrossPromotionAppMRECs, CrossPromotionFeatureMRECs)
JSON_RECORD(CrossPromotionMoreGameAppConfig, AppName, Thumbnail)
JSON_RECORD(CrossPromotionMoreGameConfig, MoreGameApps)

std::string TitleOf(CrossPromotionFeature feature) {
    return TitleCase(NameOf(feature));
}

std::string ShortAppNameOf(std::string_view appName) {
    return ReplaceAll(ReplaceAll(appName, "HYQ ", ""), " ", "");
}

std::vector<CrossPromotionMoreGameAppConfig> CrossPromotionMoreGameConfig::eligibleApps() const {
    auto apps = MoreGameApps;
    std::erase_if(apps,
                  [](const auto& app) { return !NV_CrossPromotionController::instance().IsEligibleApp(app.AppName); });
    return apps;
}

}  // namespace Norvik
