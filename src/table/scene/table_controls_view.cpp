/*
 * Builds the controls that lie around the cards: action buttons, the discard button, power-ups,
 * avatars, counters and the tools of the top row. The helpers take their places from
 * TableLayout::Current() and bind what they make to refs in UIManager, which is how other code
 * reaches it. Several buttons start hidden and carry Entrance, which animates them when they are
 * shown.
 */
#include "monetization/customization/images/avatar_creator.h"
#include "platform/scene/tween.h"
#include "session/norvik_adapter.h"
#include "session/power_ups/cheat_button_cost_marker.h"
#include "table/cards/card_art.h"
#include "table/scene/table_layout.h"
#include "table/scene/table_scene.h"
#include "table/scene/turn_prompt.h"
#include "table/ui_manager.h"
#include "ui/views/views.h"

using namespace Norvik;

namespace {

constexpr Vec2 ActionSize{156, 52};

/// Lets a control swell into view each time it is shown.
class Entrance final : public Component {
    void OnEnabled() override {
        // Without this reset a second showing would tween from 1 to 1, and nothing would be seen
        // to move. OutBack runs a little past full size before it settles.
        GetObject().SetScale(0.7F);
        Tween::Scale(*this, 1, 0.2F).Eased(Ease::OutBack);
    }
};

View Action(ButtonStyle style, const std::string& name) {
    // The name serves twice, as the object's name and as the end of its text key: "Knock" reads
    // GM_Table_Knock. Renaming a button therefore calls for a matching translation.
    return StyledButton(style, name, "GM_Table_" + name).Size(ActionSize).Add<Entrance>().Hidden();
}

/// At most one of them is shown at a time.
View ActionButtons(UIManager& table) {
    return Group(HintMark(Radius::M).Name("PassHint").Bind(table.passOutline),
                 HintMark(Radius::M).Name("KnockHint").Bind(table.knockOutline),
                 Action(ButtonStyle::Paper, "Pass").Bind(table.passButton),
                 Action(ButtonStyle::Gold, "Knock").Bind(table.knockButton),
                 Action(ButtonStyle::Gold, "Gin").Bind(table.ginButton),
                 Action(ButtonStyle::Gold, "BigGin").Bind(table.bigGinButton))
        .Size(ActionSize);
}

/// It lies under the discard pile, and takes the taps on that too.
View PlaySelectedButton(UIManager& table) {
    const TableLayout& layout = TableLayout::Current();
    // How far the button's centre lies below that of the pile: 386 - 302 = 84 points on a phone,
    // 284 - 210 = 74 on a tablet. Offsets count upwards, so the child below, moved by this much
    // from the button's centre, lands exactly on the pile.
    const float drop = layout.belowPiles - layout.discardPile.y;
    View button = PillButton("Discard", "GM_Table_Discard").Size(104, 32).Bind(table.playSelectedButton);
    // Being a child of the button, the area over the pile passes its taps to the button, and is
    // out of the way while the button is hidden.
    button.Children(View().Size(layout.pileSize).At(Anchor::Center, {0, drop}).With<Widget>([](Widget& pile) {
        pile.SetTakesTaps(true);
    }));
    return Placed({layout.discardPile.x, layout.belowPiles}, button.Add<Entrance>().Hidden());
}

/// The caption hangs from the button, and so fades and hides with it.
View PowerUp(const std::string& name, std::string glyph, std::string cheatName) {
    // The button starts switched off, so whoever holds the ref has to make it interactable before
    // it can be used. The name is also the end of the caption's key, while the cost marker goes by
    // the separate cheat name.
    return RoundButton(name, std::move(glyph))
        .Children(Localized(Type::Caption.In(Palette::OnFelt).Centered(), "GM_Table_" + name)
                      .Size(80, 16)
                      .OneLine(0.8F)
                      .At(Anchor::Bottom, {0, -21})
                      .Add<Overhang>(),
                  CheatCostMarkerView(std::move(cheatName)))
        .With<Button>([](Button& button) { button.SetInteractable(false); });
}

/// In a ring of the seat's colour. The computer shows as a robot, an online opponent with a face picked at random.
View Avatar(Seat seat) {
    constexpr float Ring = 2;
    const bool isUser = seat == Seat::User;
    // Read once, while the view is built, so the launched game has to be set before the table is
    // spawned.
    const bool isStranger = !isUser && NorvikAdapter::instance().launchedGame.gameType == GameStartedType::Online;
    // The face is inset by 2 points on every side, so that the background shows round it as the
    // ring: of the 44 points of an avatar, the face takes 40.
    return Group(AvatarView(isUser ? AvatarIdentifier::South : AvatarIdentifier::North,
                            isStranger ? "Stranger" : "Avatar")
                     .Fill(Ring))
        .Name(isUser ? "UserAvatar" : "OpponentAvatar")
        .Background(isUser ? Palette::User : Palette::Opponent, Radius::Pill)
        .Shadow(Elevation::Button);
}

View PowerUpsAndAvatars(UIManager& table) {
    const TableLayout& layout = TableLayout::Current();
    const auto avatar = [&](Seat seat) { return Placed(layout.avatars[seat], Avatar(seat).Size(layout.avatarSize)); };
    // Reshuffle differs from the other four: it is made interactable again, after PowerUp has
    // switched it off, and is kept back by being hidden instead.
    return Group(Placed(layout.undo, PowerUp("Undo", "undo", "PWR_Undo")).Bind(table.undoMoveBtn),
                 Placed(layout.hint, PowerUp("Hint", "lightbulb_outline", "PWR_Hint")).Bind(table.hintButton),
                 Placed(layout.moves, PowerUp("Moves", "history", "PWR_PreviousTricks")).Bind(table.historyBtn),
                 Placed(layout.restart, PowerUp("Restart", "replay", "PWR_Restart")).Bind(table.restartRoundButton),
                 Placed(layout.reshuffle, PowerUp("Reshuffle", "shuffle", "PWR_Reshuffle"))
                     .With<Button>([](Button& button) { button.SetInteractable(true); })
                     .Add<Entrance>()
                     .Hidden()
                     .Bind(table.reshuffleBtn),
                 avatar(Seat::User), avatar(Seat::Opponent))
        .Fill();
}

View StockCounter(UIManager& table) {
    const TableLayout& layout = TableLayout::Current();
    View counter = Row({.width = 40, .height = 24, .justify = Justify::Center},
                       Label(Type::Badge.In(Palette::OnFelt)).Bind(table.remainingDeckCardsText));
    // The whole pill is hidden, not just its text. The caller binds the pill as pileCounter, while
    // remainingDeckCardsText is the label inside it.
    return Placed({layout.stock.x, layout.belowPiles}, counter.Background(Palette::Well, Radius::Pill))
        .Name("StockCount")
        .Hidden();
}

View Deadwood(UIManager& table) {
    // The figure has a fixed width, so that the caption beside it stays put when the number gains
    // or loses a digit.
    return Well(Localized(Type::Note.In(Palette::OnFelt), "GM_Table_Deadwood"),
                Label(Type::Heading.In(Palette::OnFelt).Centered())
                    .Width(Space::XL)
                    .OneLine()
                    .Bind(table.deadwoodTextP1))
        .Name("Deadwood")
        .Hidden();
}

}  // namespace

View TableControlsView(UIManager& table) {
    const TableLayout& layout = TableLayout::Current();
    const auto tool = [](std::string name, std::string glyph) {
        return IconButton(std::move(name), std::move(glyph), Palette::OnFelt);
    };
    View tools =
        Group(Placed(layout.scoreSheetButton, tool("Scores", "format_list_bulleted")).Bind(table.scoreSheetButton),
              Placed(layout.customizeButton, tool("Customize", "palette")).Bind(table.customizeButton),
              Placed(layout.menuButton, tool("GameSettings", "tune")).Bind(table.menuButton));
    // The three tools are children of the same group as the power-ups and avatars, so hiding or
    // fading cheatBtns does the same to all of them. Both groups fill the screen because Placed
    // measures from the top centre of the parent.
    return Group(StockCounter(table).Bind(table.pileCounter), PlaySelectedButton(table),
                 Placed(layout.prompt, Template(TurnPromptView)).Bind(table.prompt),
                 Placed(layout.action, ActionButtons(table)), Placed(layout.deadwood, Deadwood(table)),
                 PowerUpsAndAvatars(table).Children(tools.Fill()).Bind(table.cheatBtns))
        .Fill();
}
