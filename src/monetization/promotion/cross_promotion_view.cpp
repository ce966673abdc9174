#include "monetization/ads/slot_geometry.h"
#include "monetization/promotion/cross_promotion_banner.h"
#include "monetization/promotion/cross_promotion_banner_controller.h"
#include "monetization/promotion/cross_promotion_mrec.h"
#include "monetization/promotion/cross_promotion_mrec_controller.h"
#include "ui/views/views.h"
#include "ui/widgets/dynamic_image.h"

namespace Norvik {

View BannerPromotionsView(NV_CrossPromotionBannerController& /*controller*/) {
    return View().AlongBottom().Height(Frame::Banner).Layer(Layers::Banner + 1);
}

View MrecPromotionsView(NV_CrossPromotionMrecController& /*controller*/) {
    return View().Fill().Layer(Layers::Mrec + 1);
}

View PromotionBannerView(NV_CrossPromotionBanner& banner) {
    return Tappable("PromoBanner",
                    Row({.padding = {Space::XS, Space::M}, .gap = Space::M}, DynamicImage().Size(28).Bind(banner.Icon),
                        Localized(Type::Strong.In(Palette::OnFelt)).Flex().OneLine().Bind(banner.Title),
                        Icon("chevron_right", 20, Palette::OnFeltMuted))
                        .Size(BannerSize)
                        .Background(Palette::PrimaryDark, Radius::S)
                        .Bind(banner.Background));
}

View PromotionMrecView(NV_CrossPromotionMrec& mrec) {
    View button =
        Row({.padding = {0, Space::L}, .gap = Space::S, .height = Frame::Touch, .justify = Justify::Center},
            DynamicImage().Size(20).Bind(mrec.ButtonIcon),
            Localized(Type::SmallAction.In(Palette::Card), "NV_Promo_Install").OneLine().Bind(mrec.ButtonText))
            .Background(Palette::Primary, Radius::M)
            .Bind(mrec.ButtonBackground);

    // A tablet's MREC is 214 by 179 points, so the icon stands beside the title.
    return OnCard(Column({.padding = Space::M, .gap = Space::S, .justify = Justify::Center},
                         Row({.gap = Space::M}, DynamicImage().Size(56).Bind(mrec.AppIcon),
                             Localized(Type::Heading).Flex().Bind(mrec.Title)),
                         Localized(Type::Body.In(Palette::InkMuted)).Flex().Shrink().Bind(mrec.Message),
                         Tappable("PromoButton", std::move(button))))
        .Name("PromoMrec")
        .Size(MrecSizeInDp)
        .At(Anchor::Top)
        .Solid();
}

}  // namespace Norvik
