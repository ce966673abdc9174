/*
 * Lays out the side menu: a tinted backdrop, a layer that catches taps, and a panel with a header
 * above a scrolling list. The list starts empty, and the menu spawns item and separator views into
 * it later.
 */
#include "session/menu/main_menu.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr float PanelWidth = 304;
constexpr float ItemHeight = 48;
constexpr float LogoSide = 48;
constexpr Color Shade = Palette::Ink.WithAlpha(0.16F);
// The same ink at zero alpha, so the gradients change in opacity and not in hue.
constexpr Color NoShade = Palette::Ink.WithAlpha(0);

// The logo's ref comes from the caller because the menu itself has no field for it.
View Header(NV_MainMenu& menu, Ref<ImageAB>& logo) {
    return Row({.padding = {Space::XL - Space::XS, Space::L}, .gap = Space::L}, Art().Size(LogoSide).Bind(logo),
               Label(Type::Overline.In(Palette::OnFelt).Sized(Type::Heading.font.size)).Bind(menu.txtMenuTitle).Flex())
        .Gradient(Palette::PrimaryLight, Palette::PrimaryDark);
}

// The shadows belong to the scroll view and not to the column bound as `itemsParent`. They
// therefore survive `Reset`, which destroys that column's children.
View ItemList(NV_MainMenu& menu) {
    return VerticalScroll(Column({.padding = Space::S}).Bind(menu.itemsParent))
        .Children(View().Height(Space::M).AlongTop().Gradient(Shade, NoShade).Bind(menu.shadowTop).Hidden(),
                  View().Height(Space::M).AlongBottom().Gradient(NoShade, Shade).Bind(menu.shadowBottom).Hidden());
}

// Anchored to both left corners, the panel takes the full height of its parent at a fixed width.
View Panel(NV_MainMenu& menu, Ref<ImageAB>& logo) {
    return Column({}, Header(menu, logo), ItemList(menu).Name("MenuItems").Flex())
        .Anchors(Anchor::BottomLeft, Anchor::TopLeft)
        .Pivot(Anchor::Left)
        .Width(PanelWidth)
        .Background(Palette::Paper)
        .Shadow(Elevation::Window)
        .Solid();
}

}  // namespace

View MainMenuView(NV_MainMenu& menu, Ref<ImageAB>& logo) {
    menu.screenDefinition = ScreenType::MAIN_MENU;
    menu.showTransitionAnimation = TransitionAnimation::SwipeRight;
    menu.hideTransitionAnimation = TransitionAnimation::SwipeLeft;
    menu.showAnimationDuration = 0.3F;
    // The tint, the blocker and the panel's group are siblings, and the menu reorders the blocker
    // among them as it opens and closes.
    return Group(Group(Box(Palette::Ink).Fill().Bind(menu.tint),
                       View("MenuBackdrop").Fill().Add<TapTarget>().Bind(menu.blocker),
                       Group(Panel(menu, logo).Name("SideMenu")).Fill().Bind(menu.innerParent))
                     .Fill()
                     .Bind(menu.parent)
                     .Hidden())
        .Fill()
        .Layer(Layers::Menu);
}

// Text and icon have no content here; `AddMenuItem` sets them after the spawn.
View MainMenuItemView(NV_MainMenuItem& item) {
    return Tappable("MenuItem",
                    Row({.padding = {0, Space::L + Space::XS}, .gap = Space::XL + Space::XS, .height = ItemHeight},
                        Art().Size(Space::XL).Tint(Palette::Primary).Bind(item.icon),
                        Localized(Type::Strong).Bind(item.txt).Flex().OneLine())
                        .Rounded(Radius::M))
        .Bind(item.btn);
}

View MainMenuSeparatorView() {
    return Column({.padding = {Space::S, Space::L}}, Divider());
}

}  // namespace Norvik
