#include "table/melds/melds_plan.h"

#include <algorithm>

#include "table/cards/card_art.h"

namespace {

constexpr int LargestPercent = 95;
constexpr int SmallestPercent = 50;
/// What shows of a covered card: its index.
constexpr float StepShare = 0.38F;
constexpr float MeldGap = 14;
/// Where deadwood shares a line with a meld.
constexpr float DeadwoodGap = 28;

MeldsPlan::Places Flow(const MeldsPlan& plan, const MeldsPlan::Hand& hand, float width) {
    const float lineHeight = plan.LineHeight();
    MeldsPlan::Places places;
    Vec2 next;
    for (const int size : hand.meldSizes) {
        if (next.x > 0 && next.x + plan.WidthOfMeld(size) > width) next = {0, next.y + lineHeight};
        places.melds.push_back(next);
        // What follows goes on after the meld's last line.
        const int lines = (size - 1) / MeldsPlan::CardsPerLine;
        next += Vec2(plan.WidthOf(size - lines * MeldsPlan::CardsPerLine) + MeldGap,
                     static_cast<float>(lines) * lineHeight);
    }

    const float flushRight = width - plan.WidthOf(hand.deadwoodCards);
    const bool sharesLine = next.y > 0 && (hand.deadwoodCards == 0 || next.x - MeldGap + DeadwoodGap <= flushRight);
    places.deadwood = sharesLine ? Vec2(flushRight, next.y) : Vec2(0, next.y + lineHeight);
    return places;
}

bool Fits(const MeldsPlan& plan, const MeldsPlan::Hand& hand, const MeldsPlan::Places& places, Vec2 room) {
    const auto isNarrowEnough = [&](int cards) { return plan.WidthOfMeld(cards) <= room.x; };
    return places.deadwood.y + plan.LineHeight() <= room.y && plan.WidthOf(hand.deadwoodCards) <= room.x &&
           std::ranges::all_of(hand.meldSizes, isNarrowEnough);
}

}  // namespace

MeldsPlan MeldsPlan::For(const PerSeat<Hand>& hands, Vec2 room) {
    MeldsPlan plan;
    for (int percent = LargestPercent; percent >= SmallestPercent; --percent) {
        plan.cardSize = CardSize * (static_cast<float>(percent) / 100);
        plan.step = plan.cardSize.x * StepShare;
        for (const Seat seat : bothSeats) plan.places[seat] = Flow(plan, hands[seat], room.x);
        if (std::ranges::all_of(bothSeats,
                                [&](Seat seat) { return Fits(plan, hands[seat], plan.places[seat], room); })) {
            break;
        }
    }
    return plan;
}
