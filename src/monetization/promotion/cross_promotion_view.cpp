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

namespace {

View InstallButton(NV_CrossPromotionMrec& mrec) {
    return Tappable(
        "PromoButton",
        Row({.padding = {0, Space::L}, .gap = Space::S, .height = Frame::Touch, .justify = Justify::Center},
            DynamicImage().Size(20).Bind(mrec.ButtonIcon),
            Localized(Type::SmallAction.In(Palette::Card), "NV_Promo_Install").OneLine().Bind(mrec.ButtonText))
            .Background(Palette::Primary, Radius::M)
            .Bind(mrec.ButtonBackground));
}

View MrecCard(View content) {
    return OnCard(std::move(content)).Name("PromoMrec").At(Anchor::Top).Solid();
}

}  // namespace

View PromotionMrecView(NV_CrossPromotionMrec& mrec) {
    return MrecCard(Column({.padding = Space::L, .gap = Space::S, .justify = Justify::Center},
                           DynamicImage().Size(72).AlignSelf(Align::Center).Bind(mrec.AppIcon),
                           Localized(Type::Heading.Centered()).OneLine().Bind(mrec.Title),
                           Localized(Type::Body.In(Palette::InkMuted).Centered()).Shrink().Bind(mrec.Message),
                           InstallButton(mrec)));
}

View CompactPromotionMrecView(NV_CrossPromotionMrec& mrec) {
    return MrecCard(Column({.padding = Space::M, .gap = Space::XS},
                           Row({.gap = Space::S}, DynamicImage().Size(28).Bind(mrec.AppIcon),
                               Localized(Type::Heading).Flex().Shrink(0.8F).Bind(mrec.Title)),
                           Localized(Type::Body.In(Palette::InkMuted))
                               .Flex()
                               .Shrink()
                               .With<Text>([](Text& text) { text.SetVerticalAlign(Text::VerticalAlign::Top); })
                               .Bind(mrec.Message),
                           InstallButton(mrec)));
}

}  // namespace Norvik
