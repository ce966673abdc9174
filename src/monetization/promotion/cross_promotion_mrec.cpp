#include "monetization/promotion/cross_promotion_mrec.h"

#include "backend/services.h"
#include "foundation/settings/project_settings.h"
#include "ui/localization/localized_text.h"
#include "ui/widgets/dynamic_image.h"

namespace Norvik {
namespace {

ABAddress MakerLogo() {
    return {"norvik", "icons-HyqLogo-Sq"};
}

}  // namespace

void NV_CrossPromotionMrec::Setup(const CrossPromotionAppMrecConfig& app) {
    subject = app.AppName;
    SetupShared(app);
    ButtonIcon->Set({"norvik", "CtaHyqMrec_Btn_PlaceHolder"}, app.ButtonIcon.CacheFile(), app.ButtonIcon.URL);
    AppIcon->Set(MakerLogo(), app.Icon.CacheFile(), app.Icon.URL);
}

void NV_CrossPromotionMrec::Setup(const CrossPromotionFeatureMrecConfig& feature) {
    subject = feature.Feature;
    SetupShared(feature);
    const std::string title = TitleOf(feature.Feature);
    ButtonIcon->Set({"norvik", "CtaHyqMrec_Btn_Icon_" + title});
    ButtonText->Set("NV_Cta_Mrec_Btn_" + title);
    LoadFeatureIcon(title);
}

void NV_CrossPromotionMrec::SetupShared(const CrossPromotionMrecConfig& config) {
    if (const auto color = Color::Parse(config.ButtonColor)) ButtonBackground->SetColor(*color);
    Title->Set(config.Title);
    Message->Set(config.Message);
    GetObject().GetInChildren<Button>()->onClick.Add(*this, &NV_CrossPromotionMrec::OnMrecClicked);
}

Task<> NV_CrossPromotionMrec::LoadFeatureIcon(std::string feature) {
    const std::string alias = "CtaHyqMrec_Icon_" + feature;
    const std::string name = alias + "_" + ShortAppNameOf(ProjectSettingsController::settings().productName);

    const Task<std::string> url = Backend::Services::instance().storage.DownloadUrl("CrossPromotion/" + name + ".png");
    co_await url.Ended();
    if (url.Succeeded()) {
        AppIcon->Set(MakerLogo(), name + ".dat", url.Result());
    } else {
        AppIcon->Set({"norvik", alias});
    }
}

}  // namespace Norvik
