/*
 * Composes the backgrounds, cards and small ornaments that screens are laid out on, mostly by
 * adding a colour, a radius or a shadow to the view passed in. Only the spinner has behaviour of
 * its own, a component that turns it frame by frame.
 */
#include "ui/views/surfaces.h"

#include "foundation/colors/background_image.h"
#include "ui/bundles/image_ab.h"

namespace Norvik::inline UI {
namespace {

// A full turn takes 360 / 330, about 1.1 seconds. `fmod` keeps the sign, so the angle stays
// between -360 and 360 and loses no precision over a long wait: -362.5 becomes -2.5.
class Spin final : public Component {
    static constexpr float DegreesPerSecond = -330;

    void OnFrame() override {
        GetObject().SetRotation(std::fmod(GetObject().Rotation() + DegreesPerSecond * Time::RealDelta(), 360.0F));
    }
};

}  // namespace

View FeltBackground() {
    return View("Background")
        .With<Image>([](Image& image) { image.SetShrunk(true); })
        .Add<ImageAB>(NV_BackgroundImage::Address())
        .Add<NV_BackgroundImage>()
        .Fill();
}

View OnCard(View layout) {
    return layout.Background(Palette::Card, Radius::L).Shadow(Elevation::Card);
}

View Tile(View content, float side) {
    return Stack({.padding = Space::XS, .width = side, .height = side}, std::move(content))
        .Background(Palette::PrimaryWash, Radius::M);
}

View TitleAndNote(View title, View note) {
    return Column({.gap = Space::XS}, std::move(title), std::move(note)).Flex();
}

View Badge(View label, Color color) {
    return Row({.padding = {0, 10}, .height = 22, .justify = Justify::Center}, label.OneLine())
        .Background(color, Radius::Pill);
}

View Divider(Color color) {
    return Box(color).Height(1);
}

View Spinner(float size, Color color) {
    return Art("norvik", "Spinner").Name("Spinner").Size(size).Tint(color).Add<Spin>();
}

// `fill` is bound to the caller's `Ref` and starts at 0, so the track looks empty until the caller
// sets an amount.
View ProgressTrack(Ref<Image>& fill, Color color, Color track) {
    return Group(Box(color, Radius::Pill).Fill().Bind(fill).With<Image>([](Image& image) { image.SetFillAmount(0); }))
        .Height(Space::S)
        .Background(track, Radius::Pill);
}

}  // namespace Norvik::inline UI
