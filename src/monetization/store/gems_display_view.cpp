/*
 * Defines two looks for GemsDisplay: a tappable pill with a plus sign, and a plain one for use
 * inside the store. Both bind the same labels, gem and parent, so the animations work on either,
 * but only the first binds btnGoToStore. They differ also in the color, height and position of the
 * room for the floating amount.
 */
#include "monetization/store/gems_display.h"
#include "ui/views/views.h"

namespace Norvik::inline Stores {
namespace {

constexpr float PillHeight = 32;
constexpr float IconSide = 22;
constexpr float FloatingWidth = 96;
constexpr TextStyle Amount = Type::Figure.Sized(Type::Heading.font.size).In(Palette::OnFelt).Centered();

View PlusSign() {
    return Stack({.width = IconSide, .height = IconSide}, Icon("add", Space::L, Palette::OnFelt))
        .Background(Palette::User, Radius::Pill);
}

/// `room` is its height, which begins `drop` under the pill.
View FloatingAmount(GemsDisplay& display, Color color, float room, float drop) {
    // GemsDisplay takes the height and the Mask from the label's direct parent, so the label must
    // stay right inside this sized and clipped group. The offset puts the room below the pill: 28
    // with a drop of 0 gives -28, just under it, while a negative drop moves the room up over the
    // pill.
    return Group(Label(Amount.In(color)).Bind(display.txtGemsAnimated).Hidden())
        .Size(FloatingWidth, room)
        .At(Anchor::Bottom, {0, -room - drop})
        .Clip();
}

}  // namespace

View GemsDisplayView(GemsDisplay& display) {
    View pill =
        Row({.padding = {0, Space::XS + 1, 0, Space::S}, .gap = Space::S - 2, .height = PillHeight},
            Gem(IconSide).Bind(display.imgGems), Label(Amount).Name("GemCount").Bind(display.txtGems), PlusSign())
            .Background(Palette::Well, Radius::Pill);
    // The inner stack is the bound parent, so SetActive hides the pill and the floating amount
    // together.
    return Stack({}, Stack({}, Tappable("Gems", std::move(pill)).Bind(display.btnGoToStore),
                           FloatingAmount(display, Palette::Gold, 56, -Space::L))
                         .Bind(display.parent));
}

View BalanceOnPaperView(GemsDisplay& display) {
    // Without a button or a plus sign, since the store is already open.
    View pill = Row({.padding = {0, Space::M, 0, Space::S}, .gap = Space::S - 2, .height = PillHeight},
                    Gem(IconSide).Bind(display.imgGems), Label(Amount).Name("Balance").OneLine(1).Bind(display.txtGems))
                    .Background(Palette::Ink, Radius::Pill);
    return Stack({}, Stack({}, std::move(pill), FloatingAmount(display, Palette::Primary, 28, 0)).Bind(display.parent));
}

}  // namespace Norvik::inline Stores
