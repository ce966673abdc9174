#include "monetization/promotion/cross_promotion_controller.h"

#include "analytics/analytics_manager.h"
#include "analytics/attribution/appsflyer_callback_receiver.h"
#include "analytics/attribution/appsflyer_invite_controller.h"
#include "backend/services.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/settings/project_settings.h"
#include "foundation/utilities/norvik_utilities.h"
#include "monetization/promotion/cross_promotion_banner_controller.h"
#include "monetization/promotion/cross_promotion_mrec_controller.h"
#include "platform/core/json.h"
#include "player/user_data.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {
namespace {

template <class App, class Feature>
std::vector<std::variant<App, Feature>> Promotions(const NV_CrossPromotionController& controller,
                                                   const std::vector<App>& apps, const std::vector<Feature>& features) {
    std::vector<std::variant<App, Feature>> promotions;
    std::ranges::copy_if(apps, std::back_inserter(promotions),
                         [&](const App& app) { return controller.IsEligibleApp(app.AppName); });
    promotions.insert(promotions.end(), features.begin(), features.end());
    return promotions;
}

}  // namespace

void NV_CrossPromotionController::Init() {
    AppsflyerCallbackReceiver::instance().SetCrossPromotionCallbackListener(this);
    GetConfigs();
    if (const auto mrecs = NV_CrossPromotionMrecController::instance()) mrecs->Init();
    if (const auto banners = NV_CrossPromotionBannerController::instance()) banners->Init();
    NV_RemoteConfigController::instance().RegisterFetchCallback(*this, [this] { GetConfigs(); });
}

void NV_CrossPromotionController::GetConfigs() {
    using enum RCNorvikInternal;
    const auto& remote = NV_RemoteConfigController::instance();

    AppIDs.clear();
    for (const auto& app :
         remote.GetRCValueForStruct<std::vector<AppDefinition>>(RCNV_CROSS_PROMOTION_APP_DEFINITION)) {
        AppIDs.emplace(app.AppName, app.AppID());
    }
    adsConfig = remote.GetRCValueForObject<CrossPromotionAdsConfig>(RCNV_CROSS_PROMOTION_ADS);
    moreGameConfig = remote.GetRCValueForObject<CrossPromotionMoreGameConfig>(RCNV_CROSS_PROMOTION_MORE_GAMES);
}

std::vector<BannerPromotion> NV_CrossPromotionController::CrossPromotionBanners() const {
    return Promotions(*this, adsConfig.CrossPromotionAppBanners, adsConfig.CrossPromotionFeatureBanners);
}

std::vector<MrecPromotion> NV_CrossPromotionController::CrossPromotionMRECs() const {
    return Promotions(*this, adsConfig.CrossPromotionAppMRECs, adsConfig.CrossPromotionFeatureMRECs);
}

bool NV_CrossPromotionController::IsEligibleApp(const std::string& appName) const {
    return appName != ProjectSettingsController::settings().productName && !GetAppID(appName).value_or("").empty();
}

std::optional<std::string> NV_CrossPromotionController::GetAppID(const std::string& appName) const {
    const auto found = AppIDs.find(appName);
    return found == AppIDs.end() ? std::nullopt : std::optional(found->second);
}

bool NV_CrossPromotionController::Validate(const CrossPromotionAdReplacementCondition& replacement) const {
    const bool valid = replacement.Condition.IsValid();
    const bool drawn = NorvikUtilities::CheckProbability(replacement.ReplacementProbability);
    Debug::LogFormat(
        this,
        "Banner replacement with CrossPromotion - Condition {0}. Probability checked at {1} with {2}% probability",
        valid, drawn, replacement.ReplacementProbability);
    return valid && drawn;
}

void NV_CrossPromotionController::OnCrossPromotionFeatureClicked(CrossPromotionFeature feature) {
    switch (feature) {
        case CrossPromotionFeature::CUSTOMIZE: DialogCanvasController::RequestCustomizationPrompt(); break;
        case CrossPromotionFeature::SHARE: AppsFlyerInviteController::instance().Invite("crosspromo_ad"); break;
    }
}

void NV_CrossPromotionController::CrossPromoteApp(const std::string& appName) const {
    Debug::Log("Cross Promo App Clicked " + appName, this);
    NV_AnalyticsManager::instance().OnAppCrossPromoClicked(appName);
    Backend::Services::instance().attribution->AttributeAndOpenStore(
        GetAppID(appName).value_or(""), "cross_promo_screen_appstore_banner",
        {{"pid", "af_cross_promotion"},
         {"af_siteid", ProjectSettingsController::settings().identifier},
         {"hyq_user_id", UserData::uniqueId().HYQID}},
        AppsflyerCallbackReceiver::instance());
}

void NV_CrossPromotionController::onOpenStoreLinkGenerated(const std::string& link) {
    Debug::LogWarning("Open Store Link generated: " + link, this);
}

}  // namespace Norvik
