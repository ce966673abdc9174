/*
 * Builds the views of both hands from the current table layout and binds them into the hand
 * components. HandView makes what the two share: the placement, the alignment with its curves, and
 * the parent of the cards. The user's hand adds a layer of glows that follow the cards, and the
 * opponent's lets touches through.
 */
#include "table/hands/hand_view.h"

#include "game/rules.h"
#include "table/cards/card_art.h"
#include "table/dragging/follow_target.h"
#include "table/hands/cards_in_hand_alignment.h"
#include "table/scene/table_layout.h"
#include "ui/style.h"

using namespace Norvik;

namespace {

/// A full hand, and one more for a discard that is still in the air.
constexpr int ViewsPerHand = Rules::handSize + 2;
/// The span counts a step after the last card too, so this much of it lies between the outer cards' centres.
constexpr float CoveredShare = 0.905F;

/// A parabola whose ends lie `sag` below its middle.
Curve Arc(float sag) {
    // This slope makes the curve a true parabola: it climbs from -sag at time 0 to 0 at half of
    // CoveredShare and falls back to -sag at CoveredShare. For a sag of 10 the slope is about
    // 44.2.
    const float slope = 4 * sag / CoveredShare;
    return {{0, -sag, slope, slope}, {CoveredShare, -sag, -slope, -slope}};
}

View HandView(UIPlayer& hand, std::string name, std::optional<View> highlight, Views cards) {
    const TableLayout::Hand& layout = TableLayout::Current().hands[hand.seat];
    // The outer centres of a full hand lie evenly about the spot. For a span of 1000, start is
    // -452.5 and areaWidth 1095, so half the area less start gives CardsInHandAlignment the whole
    // 1000 to use, unless the parent makes the area narrower.
    const float start = -layout.span * CoveredShare / 2;
    const float areaWidth = 2 * (layout.span + start);
    hand.ghostSize = layout.cardSize;
    // Must be set before InitializePlayerCards, which copies the address into each card view.
    hand.cardBackgroundAddress = BackAddress(hand.seat);

    View view = View().Height(layout.cardSize.y).AlongTop(layout.spot.y - layout.cardSize.y / 2);
    // The layout counts y downwards from the top and the anchored position counts it upwards,
    // hence the minus.
    view.Pivot(Anchor::Center).GetObject().SetAnchoredPosition({layout.spot.x, -layout.spot.y});

    CardsInHandAlignment& alignment = view.GetObject().Add<CardsInHandAlignment>();
    alignment.alignment = Arc(layout.sag);
    // Both curves run over times 0 to 1, which fits the alignment's maxTime only while that keeps
    // its default of 1. The middle card stands upright.
    alignment.rotationCurve = Curve::Linear(0, layout.tilt, 1, -layout.tilt);
    hand.alignmentController = alignment;

    return view.Children(
        View()
            .At(Anchor::Left, {areaWidth / 2, 0})
            .With<SetPlayerHandAreaSize>([&](SetPlayerHandAreaSize& size) { size.maxWidth = areaWidth; })
            .Bind(alignment.playerHandArea),
        View().At(Anchor::Center, {start, 0}).Bind(alignment.startPosition), std::move(highlight),
        Group(std::move(cards)).Name(std::move(name)).Fill().Bind(hand.handParent));
}

Views CardViews() {
    return Repeat(ViewsPerHand, [](int) { return Template(UICardButtonView); });
}

View GlowBehind(const View& card) {
    return Group(CardGlow(Palette::User, 11))
        .Size(CardSize)
        .With<FollowTarget>([&](FollowTarget& follower) {
            // The link goes both ways: the glow follows its card, and the card's button holds the
            // glow as its own highlight.
            follower.target = card.GetObject();
            card.GetObject().Get<UICardButton>()->highlight = follower;
        })
        .Hidden();
}

}  // namespace

View UserHandView(UIPlayer& hand) {
    Views cards = CardViews();
    // Built before the cards are moved into HandView, because each glow needs the object of its
    // card. The group starts at alpha 0, and Glow::Switch fades it in for the user's turn.
    View highlight = Group(Each(cards, GlowBehind)).Fill().Alpha(0).Bind(hand.highlightForMyTurn);
    return HandView(hand, "Hand", std::move(highlight), std::move(cards));
}

View OpponentHandView(UIEnemyPlayer& hand) {
    return HandView(hand, "OpponentHand", std::nullopt, CardViews()).With<AlphaGroup>([](AlphaGroup& group) {
        group.SetBlocksTouches(false);
    });
}
