/*
 * Builds the widget trees of the home buttons and binds their parts to the refs that `Init` later
 * writes to. A game mode gets a wide row with its label inside, while promotions and links share a
 * square tile with a caption below. Parts that depend on the entry start hidden, and `Init` or the
 * connection state turns them on.
 */
#include "foundation/colors/color_components.h"
#include "session/home/menu_buttons.h"
#include "ui/views/views.h"

namespace Norvik {
namespace {

constexpr float ModeIconSize = 26;
constexpr float TileSide = 64;
constexpr float TileIconSize = 28;

// `isContinue` is tested before the type, so a continue entry is named "Continue" whatever its
// `gameType`. Otherwise `VsRobot` gives "PlayComputer", and the other types give "Play" and their
// name.
std::string ControlNameOf(const MainMenuGameButton& entry) {
    if (entry.isContinue) return "Continue";
    return entry.gameType == GameStartedType::VsRobot ? "PlayComputer" : "Play" + NameOf(entry.gameType);
}

/// For the links whose appearance has no picture.
std::string GlyphOf(NV_MainMenu_MenuButton_Type type) {
    using enum NV_MainMenu_MenuButton_Type;
    // An empty result makes `SecondaryButtonView` leave the icon out.
    switch (type) {
        case Statistics: return {};
        case Achievements: return "stars";
        case GeneralSettings: return "settings";
        case GameSettings: return "tune";
        case Leaderboards: return "format_list_numbered";
        case Challenges: return "flag";
    }
    return {};
}

View SecondaryButtonView(NV_MenuButton& button, std::string name, const std::string& glyph = {}) {
    Ref<LocalizedText> label;
    // The caption is built before the button because its `Bind` fills `label`, which `Tappable`
    // needs below.
    View caption = Localized(Type::Caption.Centered()).Bind(label).AlignSelf(Align::Stretch).OneLine(0.8F);
    View tile =
        Stack({.width = TileSide, .height = TileSide}, Art().Size(TileIconSize).Bind(button.secondaryImg).Hidden(),
              If(!glyph.empty(), Icon(glyph, TileIconSize, Palette::OnFelt)))
            .Background(Palette::Well, Radius::L)
            .Border(Palette::OnFelt.WithAlpha(0.08F))
            .Bind(button.face);
    // The column is wider than the tile, which gives the caption more room than the picture above
    // it.
    return Column({.gap = Space::S, .align = Align::Center},
                  Tappable(std::move(name), std::move(tile), label).Bind(button.btn), std::move(caption))
        .Width(TileSide + Space::XXL);
}

}  // namespace

View GameMenuButtonView(NV_GameMenuButton& button, const MainMenuGameButton& entry) {
    Ref<LocalizedText> label;
    // The padding keeps the label clear of the icon at the left and of the lock and price at the
    // right, which are anchored to the edges. `Init` removes the colour theme added here when the
    // sprite comes with parameters.
    View face =
        Row({.padding = {0, ModeIconSize + Space::XXL}, .height = ModeButtonHeight},
            Art().Size(ModeIconSize).At(Anchor::Left, {Space::XL, 0}).Bind(button.secondaryImg).Hidden(),
            Localized(Type::LargeAction).Bind(label).Flex().OneLine(),
            Icon("lock", ModeIconSize, Palette::OnFelt)
                .Name("Lock")
                .At(Anchor::Right, {-Space::XL, 0})
                .Bind(button.lockImage)
                .Hidden(),
            GemPrice(button.GemPriceText).At(Anchor::Right, {-Space::M, 0}).Bind(button.GemPriceObject).Hidden())
            .Background(Palette::Primary, Radius::L)
            .Shadow(Elevation::Raised)
            .Add<NV_ColorImage>(NV_Color::primary)
            .Bind(button.face);
    return Tappable(ControlNameOf(entry), std::move(face), label).Bind(button.btn);
}

View PromoButtonView(NV_PromoButton& button, NV_MainMenu_PromoButton_Type type) {
    return SecondaryButtonView(button, type == NV_MainMenu_PromoButton_Type::InviteFriends ? "Invite" : NameOf(type));
}

View MenuLinkButtonView(NV_MenuLinkButton& button, NV_MainMenu_MenuButton_Type type) {
    return SecondaryButtonView(button, NameOf(type), GlyphOf(type));
}

}  // namespace Norvik
