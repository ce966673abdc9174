#pragma once

#include <map>
#include <optional>

#include "backend/local/attribution.h"
#include "foundation/services/singleton.h"
#include "monetization/promotion/cross_promotion_config.h"

namespace Norvik {

/// Decides when the maker's other apps and this app's own features are advertised in place of ads, and answers the
/// taps on them.
class NV_CrossPromotionController final : public Singleton<NV_CrossPromotionController>,
                                          public Backend::IUserInviteListener {
public:
    void Init();
    void GetConfigs();

    /// The eligible apps in their configured order, then the features.
    std::vector<BannerPromotion> CrossPromotionBanners() const;
    std::vector<MrecPromotion> CrossPromotionMRECs() const;

    /// Another app than this one, with a store id.
    bool IsEligibleApp(const std::string& appName) const;
    std::optional<std::string> GetAppID(const std::string& appName) const;

    /// Whether a promotion takes the slot this time.
    bool ValidateBannerReplacement() const { return Validate(adsConfig.BannerReplacementCondition); }
    bool ValidateMrecReplacement() const { return Validate(adsConfig.MrecReplacementCondition); }

    static void OnCrossPromotionFeatureClicked(CrossPromotionFeature feature);
    void OnCrossPromotionAppClicked(const std::string& appName) const { CrossPromoteApp(appName); }
    /// Opens the app's page in the store.
    void CrossPromoteApp(const std::string& appName) const;

    void onInviteLinkGenerated(const std::string& /*link*/) override {}
    void onInviteLinkGeneratedFailure(const std::string& /*error*/) override {}
    void onOpenStoreLinkGenerated(const std::string& link) override;

    CrossPromotionAdsConfig adsConfig;
    CrossPromotionMoreGameConfig moreGameConfig;

private:
    bool Validate(const CrossPromotionAdReplacementCondition& replacement) const;

    std::map<std::string, std::string> AppIDs;  // by app name
};

}  // namespace Norvik
