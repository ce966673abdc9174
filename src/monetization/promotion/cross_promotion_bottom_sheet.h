#pragma once

#include <functional>

#include "monetization/promotion/cross_promotion_config.h"
#include "platform/widgets/view.h"

namespace Norvik {

inline namespace UI {
class LocalizedText;
class NV_DynamicImage;
class NV_ModalWindowBottomSheet;
}  // namespace UI

/// One app of the more-games sheet.
class NV_CrossPromoAppCard final : public Component {
public:
    void Init(const CrossPromotionMoreGameAppConfig& app, std::function<void(const std::string& appName)> onClicked);

    Ref<LocalizedText> txtAppName;
    Ref<LocalizedText> txtAppPromo;
    Ref<NV_DynamicImage> img;
    Ref<Button> btn;

private:
    std::function<void(const std::string& appName)> OnAppClicked;
};

/// The more-games sheet.
class NV_CrossPromotionBottomSheet final : public Component {
public:
    void Prompt(const CrossPromotionMoreGameConfig& config);

    Ref<NV_ModalWindowBottomSheet> bottomSheet;
    Ref<Object> appCardsParent;

private:
    static void OnCrossPromoAppClicked(const std::string& appName);
};

/// Its button is named "Get" and the app's short name.
View AppCardView(NV_CrossPromoAppCard& card);
View MoreGamesView(NV_CrossPromotionBottomSheet& sheet);

}  // namespace Norvik
