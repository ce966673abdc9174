#pragma once

#include "game/card.h"
#include "game/seat.h"
#include "platform/widgets/view.h"
#include "ui/bundles/ab_address.h"

/// The size at which cards are drawn. Any other keeps these proportions.
inline constexpr Vec2 CardSize{74, 104};
inline constexpr float CardRadius = 7;
/// Every card's picture is opaque but for a clear rim this wide, inside the corners of `CardRadius`.
inline constexpr float CardRim = 2.5F;

Norvik::ABAddress FaceAddress(const Card& card);
Norvik::ABAddress BackAddress(Seat seat);

/// A card's picture with its shadow, filling its parent.
View CardPicture(Norvik::ABAddress address = {});
/// A soft light in the shape of a card, filling its parent.
View CardGlow(Color color, float reach);
/// A ring around its parent, to lie behind that. It starts hidden.
View HintMark(float radius = CardRadius);
void ColorMark(Image& mark, Color color);
