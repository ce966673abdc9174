#include "app/scenes/splash_view.h"

#include "foundation/display/fix_scale_factor.h"
#include "foundation/settings/game_settings.h"
#include "ui/bundles/image_ab.h"
#include "ui/layers.h"
#include "ui/views/surfaces.h"

using namespace Norvik;

namespace {

constexpr Vec2 LogoSize{322, 184};
constexpr float RaysSize = 620;
constexpr float SuitSize = 14;
/// Keeps the title clear of the loading indicator, which has a layer of its own.
constexpr float Lift = 44;

View Logo() {
    return Stack({}, Art("winloseanim_app_icons", "WinAnim_Rays").Size(RaysSize).At(Anchor::Center).Alpha(0.14F),
                 Art(NV_GameSettings::logoAddress()).Size(LogoSize));
}

View Suits() {
    const auto suit = [](const char* alias) {
        return Art("winloseanim_app_icons", alias).Size(SuitSize).Tint(Palette::Gold);
    };
    const auto rule = [] { return Box(Palette::Gold.WithAlpha(0.45F)).Size(2 * Space::XL, 1); };
    return Row({.gap = Space::M}, rule(), suit("Confetti_Spade"), suit("Confetti_Heart"), suit("Confetti_Club"),
               suit("Confetti_Diamond"), rule());
}

}  // namespace

View SplashView() {
    return ScaledCanvas(
               Layers::Splash, FeltBackground(),
               Column({.gap = Space::S, .align = Align::Center}, Logo(),
                      Label(Type::Display.In(Palette::OnFelt).Centered(), NV_GameSettings::gameName()), Suits())
                   .At(Anchor::Center, {0, Lift}))
        .Name("Splash");
}
