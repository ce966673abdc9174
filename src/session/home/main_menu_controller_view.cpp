#include "foundation/settings/game_settings.h"
#include "platform/scene/screen.h"
#include "session/home/main_menu_controller.h"
#include "session/home/scroll_hint.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr float MenuWidth = 392;
constexpr float ButtonWidth = 320;
constexpr Vec2 LogoSize{280, 160};

View Wordmark(MainMenuController& home) {
    return Column({.gap = Space::XS, .justify = Justify::Center},
                  Label(Type::Display.In(Palette::OnFelt).Centered(), NV_GameSettings::gameName()),
                  Localized(Type::Overline.In(Palette::Gold).Centered(), "GM_Home_Tagline").OneLine())
        .Bind(home.logoRootObject);
}

View ScrollHintView(ScrollHint& hint, Ref<ScrollView> list) {
    hint.scrollView = std::move(list);
    return Stack({}, Icon("keyboard_arrow_down", Space::XXL, Palette::OnFelt).Bind(hint.scrollingArrowIndicationImage))
        .At(Anchor::BottomRight)
        .Alpha(0)
        .Bind(hint.scrollingArrowIndication);
}

View Modes(MainMenuController& home) {
    View list =
        VerticalScroll(Column({}, Wordmark(home),
                              Column({.width = ButtonWidth}).AlignSelf(Align::Center).Bind(home.buttonsParentV2)))
            .Bind(home.scrollView);
    return list.Name("Modes").Children(Template(ScrollHintView, home.scrollView));
}

View Shortcuts(MainMenuController& home) {
    return Column({.padding = {0, 0, Space::L, 0}, .justify = Justify::End},
                  Row({.align = Align::Start, .justify = Justify::Center}).Bind(home.secondaryButtonsParentV2))
        .Bind(home.secondaryButtonsRootObject);
}

/// The cards stand over the name. The shares of the height are those of a phone's 840 points.
View Portrait(MainMenuController& home) {
    return Column(
        {.padding = {0, 0, Space::XL, 0}, .width = MenuWidth},
        Column({.align = Align::Center, .justify = Justify::End}, Art().Size(LogoSize * 1.08F).Bind(home.imgGameLogo))
            .Flex(244),
        Modes(home).Flex(376), Shortcuts(home).Flex(196));
}

/// The cards stand beside the menu, and larger.
View Landscape(MainMenuController& home) {
    return Row({.padding = {Space::XL, 0, Space::S, 0}, .gap = Space::XL, .align = Align::Stretch},
               Stack({.padding = {0, 0, Space::XXL, 0}}, Art().Size(LogoSize * 1.5F).Bind(home.imgGameLogo)),
               Column({.width = MenuWidth}, Modes(home).Flex(370), Shortcuts(home).Flex(117)));
}

}  // namespace

View HomeView(MainMenuController& home) {
    const bool landscape = Screen::Width() > Screen::Height();
    return ScaledCanvas(
               Layers::Scene, FeltBackground().Bind(home.imgBackground),
               Row({.align = Align::Stretch, .justify = Justify::Center}, landscape ? Landscape(home) : Portrait(home))
                   .Fill({Frame::TopBar, 0, 0, 0})
                   .Bind(home.contentParent))
        .Name("HomeScreen");
}

}  // namespace Norvik
