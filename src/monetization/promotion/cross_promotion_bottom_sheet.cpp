/*
 * Fills the more-games sheet with a card for each eligible app and then shows it. A tap on a card
 * passes the app's name through the stored callback to the promotion controller.
 */
#include "monetization/promotion/cross_promotion_bottom_sheet.h"

#include "monetization/promotion/cross_promotion_controller.h"
#include "ui/localization/localized_text.h"
#include "ui/widgets/dynamic_image.h"
#include "ui/windows/modal_window_bottom_sheet.h"

namespace Norvik {

void NV_CrossPromoAppCard::Init(const CrossPromotionMoreGameAppConfig& app,
                                std::function<void(const std::string&)> onClicked) {
    txtAppName->ForceText(app.ShortAppName());
    txtAppPromo->Set(app.LocalizedText());
    img->Set(app.Thumbnail.CacheFile(), app.Thumbnail.URL);
    btn->GetObject().SetName("Get" + app.ShortAppName());
    OnAppClicked = std::move(onClicked);
    // The name is copied into the handler, since app is only a reference and the tap comes long
    // after Init. The full name is passed on, not the short one on the card.
    btn->onClick.Add(*this, [this, appName = app.AppName] { OnAppClicked(appName); });
}

void NV_CrossPromotionBottomSheet::Prompt(const CrossPromotionMoreGameConfig& config) {
    for (const auto& app : config.eligibleApps()) Spawn(appCardsParent, AppCardView)->Init(app, OnCrossPromoAppClicked);
    bottomSheet->Show();
}

void NV_CrossPromotionBottomSheet::OnCrossPromoAppClicked(const std::string& appName) {
    NV_CrossPromotionController::instance().CrossPromoteApp(appName);
}

}  // namespace Norvik
