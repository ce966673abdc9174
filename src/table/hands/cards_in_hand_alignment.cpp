/*
 * Works out where each card of a hand lies and how far it tilts. The first request for a position
 * fits the area's width and stores the start point, and later calls reuse both. Positions come
 * from a step per kind of card, while the tilt depends only on count and index.
 */
#include "table/hands/cards_in_hand_alignment.h"

#include <algorithm>
#include <span>

namespace {

/// The part of the area that the fan of tilts leaves out.
constexpr float FanMargin = 100;

}  // namespace

void SetPlayerHandAreaSize::InitializeSize() const {
    Object& area = GetObject();
    area.SetWidth(std::min(maxWidth, area.Parent()->Width() / 2 + area.AnchoredPosition().x - offsetX));
}

void CardsInHandAlignment::InitializeAlignment() {
    playerHandArea->Get<SetPlayerHandAreaSize>()->InitializeSize();
    // Kept in this object's own space and turned back into world space on each request, so the fan
    // follows the object if it moves.
    localStartPosition = GetObject().ToWorld().Inverse()(startPosition->Position());
}

Vec2 CardsInHandAlignment::ReturnLocalPosition(const Cards& hand, int index) {
    const auto count = [](std::span<const CardPtr> cards) {
        const auto melded = static_cast<float>(std::ranges::count_if(cards, &Card::IsMelded));
        return Counts{melded, static_cast<float>(cards.size()) - melded};
    };
    return PositionAfter(count(std::span(hand).first(static_cast<std::size_t>(index))), count(hand));
}

Vec2 CardsInHandAlignment::ReturnEvenPosition(int count, int index) {
    return PositionAfter({.unmatched = static_cast<float>(index)}, {.unmatched = static_cast<float>(count)});
}

Vec2 CardsInHandAlignment::PositionAfter(Counts before, Counts all) {
    if (!localStartPosition) InitializeAlignment();
    const float usable = playerHandArea->Width() / 2 - localStartPosition->x;

    // Melded cards first get the smallest step and the others share what is left. With 500 usable,
    // 3 melded and 7 unmatched, that is 440 / 7 = 62.9 each. With 600, the 540 left exceeds 7 * 71
    // = 497, so the unmatched step stops at 71 and the melded one widens to 103 / 3 = 34.3.
    const float spare = usable - minXStep * all.melded;
    float meldedStep = minXStep;
    float unmatchedStep = all.unmatched > 0 ? spare / all.unmatched : 0;
    if (spare > maxXStep * all.unmatched) {
        unmatchedStep = maxXStep;
        if (all.melded > 0) meldedStep = std::min(maxXStep, (usable - maxXStep * all.unmatched) / all.melded);
    }

    const auto length = [&](Counts cards) { return cards.melded * meldedStep + cards.unmatched * unmatchedStep; };
    // Width that even the widest steps leave over is split, which centres a short hand.
    const float x = length(before) + std::max(0.0F, usable - length(all)) / 2;
    return GetObject().ToWorld()(*localStartPosition + Vec2{x, alignment.Evaluate(x / usable * maxTime)});
}

/// A short hand takes the middle places of a wider fan, so that its cards do not splay.
float CardsInHandAlignment::ReturnRotation(int count, int index) const {
    const float width = playerHandArea->Width() - FanMargin;
    // Adding two places and moving the index by one keeps the hand centred. With a width of 700, 5
    // cards become 11 places (700 / 10 = 70), and indices 0 to 4 become 3 to 7. A single card
    // becomes the middle of at least three, which also avoids dividing by zero.
    while (count < 2 || width / static_cast<float>(count - 1) > maxXStep) {
        count += 2;
        ++index;
    }
    return rotationCurve.Evaluate(static_cast<float>(index) * maxTime / static_cast<float>(count - 1));
}
