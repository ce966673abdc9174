#pragma once

#include <algorithm>
#include <vector>

#include "game/seat.h"
#include "platform/core/geometry.h"

/// Where the cards of both seats lie on the melds screen: melds side by side, in as many lines as they need, and
/// the deadwood after them. The cards are as large as the room allows.
struct MeldsPlan {
    /// Under each line of cards, for their points and marks.
    static constexpr float CaptionHeight = 24;
    /// A longer meld goes on in the line below, so that its cards stay as large as those of the others.
    static constexpr int CardsPerLine = 7;

    struct Hand {
        std::vector<int> meldSizes;
        int deadwoodCards = 0;
    };

    /// Top left corners, in points to the right and down from that of the seat's room.
    struct Places {
        std::vector<Vec2> melds;
        Vec2 deadwood;
    };

    static MeldsPlan For(const PerSeat<Hand>& hands, Vec2 room);

    /// Of that many overlapping cards.
    float WidthOf(int cards) const { return cards == 0 ? 0 : cardSize.x + static_cast<float>(cards - 1) * step; }
    /// Of a meld of that many cards, over all its lines.
    float WidthOfMeld(int cards) const { return WidthOf(std::min(cards, CardsPerLine)); }
    float LineHeight() const { return cardSize.y + CaptionHeight; }

    Vec2 cardSize;
    float step = 0;  ///< From one card to the next.
    PerSeat<Places> places;
};
