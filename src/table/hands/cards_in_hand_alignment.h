#pragma once

#include <optional>

#include "game/card.h"
#include "platform/scene/curve.h"
#include "platform/scene/object.h"

/// Fits the width of a hand's area to its parent.
class SetPlayerHandAreaSize final : public Component {
public:
    void InitializeSize() const;

    float maxWidth = 0;
    float offsetX = 0;
};

/// Says where the cards of a hand go: melds packed tightly, the other cards spread over the rest of the width, all of
/// them along an arc.
class CardsInHandAlignment final : public Component {
public:
    static constexpr float minXStep = 20;
    static constexpr float maxXStep = 71;

    /// In the world.
    Vec2 ReturnLocalPosition(const Cards& hand, int index);
    /// The same for `count` cards that are evenly spaced, whatever they are.
    Vec2 ReturnEvenPosition(int count, int index);
    /// In degrees.
    float ReturnRotation(int count, int index) const;

    /// It carries a `SetPlayerHandAreaSize`.
    Ref<Object> playerHandArea;
    /// The centre of the first card of a hand that fills the area.
    Ref<Object> startPosition;
    /// The height and the tilt along the hand, from time 0 to `maxTime`.
    Curve alignment, rotationCurve;
    float maxTime = 1;

private:
    struct Counts {
        float melded = 0;
        float unmatched = 0;
    };

    void InitializeAlignment();
    Vec2 PositionAfter(Counts before, Counts all);

    std::optional<Vec2> localStartPosition;
};
