/*
 * Builds the two local ad placeholders, a strip along the bottom and an MREC box at the top, and
 * spawns each as a template of its own. The view functions fill in the component they are given,
 * and `Bind` ties its references to the objects being built, so that the component can later show,
 * size and move them.
 */
#include "monetization/ads/ad_slots_view.h"

#include "foundation/settings/game_settings.h"
#include "monetization/ads/banner_background.h"
#include "monetization/ads/local_banner.h"
#include "monetization/ads/local_mrec.h"
#include "monetization/ads/slot_geometry.h"
#include "ui/views/views.h"

namespace Norvik::inline Ads {
namespace {

View GameName() {
    return Label(Type::Overline.In(Palette::OnFeltMuted).Centered(), ToUpper(NV_GameSettings::gameName()));
}

View FooterView(NV_LocalBannerFooter& footer, Ref<FixScaleFactor> canvas) {
    footer.canvas = canvas;
    return Box(Palette::Bar).Name("BannerStrip").AlongBottom().Height(Frame::Banner).Bind(footer.backImage);
}

// Its visibility is separate from the strip's: `NV_LocalBanner::ShowStatic` and `Hide` switch this
// row through `localImage`, while `SetBannerBackgroundVisible` switches the strip that contains
// it.
View StaticBanner() {
    return Row({.gap = Space::M, .justify = Justify::Center}, Art("norvik", "AppIcon").Size(28), GameName())
        .Name("LocalBanner")
        .Size(BannerSize);
}

View MetricsOverlayView(BannerBackground& overlay, Ref<FixScaleFactor> canvas) {
    // The `Canvas` is taken from the object that carries the scale component, so one reference
    // serves for both.
    overlay.canvas = canvas->GetObject().Get<Canvas>();
    overlay.fixScaleFactor = canvas;
    return Box(Palette::Ink)
        .With<Image>([](Image& image) { image.SetEnabled(false); })
        .AlongBottom()
        .Children(Label(Type::Caption.In(Palette::OnFelt).Centered()).Fill(Space::S).Hidden().Bind(overlay.txt));
}

View LocalBannerView(NV_LocalBanner& banner) {
    Ref<FixScaleFactor> canvas;
    return ScaledCanvas(Layers::Banner)
        .Bind(canvas)
        .Children(Template(FooterView, canvas)
                      .Hidden()
                      .Bind(banner.bannerFooter)
                      .Children(StaticBanner().Hidden().Bind(banner.localImage)),
                  Template(MetricsOverlayView, canvas));
}

// Position and size are only starting values: `NV_LocalMREC::ShowStatic` sets both again, for the
// current density and scale, before it activates the box.
View LocalMrecView(NV_LocalMREC& mrec) {
    return ScaledCanvas(Layers::Mrec, Column({.gap = Space::M, .align = Align::Center, .justify = Justify::Center},
                                             Art("norvik", "AppIcon").Size(80), GameName())
                                          .Name("LocalMrec")
                                          .Gradient(Palette::Felt, Palette::FeltDark, Radius::L)
                                          .Border(Palette::OnFelt.WithAlpha(0.15F))
                                          .Size(MrecSizeInDp)
                                          .At(Anchor::Top)
                                          .Hidden()
                                          .Bind(mrec.imgMrec))
        .Bind(mrec.canvas);
}

}  // namespace

void SpawnAdSlots() {
    Spawn(Template(LocalBannerView));
    Spawn(Template(LocalMrecView));
}

}  // namespace Norvik::inline Ads
