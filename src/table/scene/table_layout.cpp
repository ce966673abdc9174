/*
 * Keeps two fixed sets of coordinates for the table and picks one by the shape of the screen.
 * Views read their spots through TableLayout::Current() and hand them to Placed, which turns them
 * into anchor offsets.
 */
#include "table/scene/table_layout.h"

#include "platform/scene/screen.h"
#include "table/cards/card_art.h"
#include "ui/style.h"

namespace {

using Norvik::Frame::Banner;

// The opponent's sag is negative, which turns that fan over: its ends stand 9 points above its
// middle.
constexpr TableLayout Phone{
    .scoreBar = {0, 84},
    .scoreBarSize = {212, 40},
    .scoreSheetButton = {-176, 84},
    .customizeButton = {-132, 84},
    .menuButton = {176, 84},
    .hands = {.user = {.spot = {0, 634}, .cardSize = CardSize, .span = 342, .sag = 7, .tilt = 5},
              .opponent = {.spot = {0, 170}, .cardSize = CardSize * 0.78F, .span = 210, .sag = -9, .tilt = -11}},
    .avatars = {.user = {-168, 530}, .opponent = {-168, 164}},
    .avatarSize = 44,
    .timers = {.user = {0, 564}, .opponent = {0, 225}},
    .banners = {0, 168},
    .stock = {-54, 302},
    .discardPile = {54, 302},
    .pileSize = CardSize * 1.18F,
    .belowPiles = 386,
    .prompt = {0, 424},
    .action = {0, 474},
    .deadwood = {0, 530},
    .undo = {-138, 746},
    .hint = {-46, 746},
    .moves = {46, 746},
    .restart = {138, 746},
    .reshuffle = {-160, 302},
    .meldsArea = {116, 12, Banner + 8, 12},
};

// With less height to spend, the power-ups form a block of two by two on the left, and the action
// buttons and deadwood share a column on the right.
constexpr TableLayout Tablet{
    .isTablet = true,
    .scoreBar = {-331, 84},
    .scoreBarSize = {212, 40},
    .scoreSheetButton = {330, 84},
    .customizeButton = {378, 84},
    .menuButton = {426, 84},
    .hands = {.user = {.spot = {0, 408}, .cardSize = CardSize, .span = 620, .sag = 7, .tilt = 5},
              .opponent = {.spot = {0, 102}, .cardSize = CardSize * 0.7F, .span = 260, .sag = -8, .tilt = -7}},
    .avatars = {.user = {-400, 408}, .opponent = {192, 96}},
    .avatarSize = 44,
    .timers = {.user = {268, 295}, .opponent = {268, 146}},
    .banners = {0, 100},
    .stock = {-50, 210},
    .discardPile = {50, 210},
    .pileSize = CardSize,
    .belowPiles = 284,
    .prompt = {0, 318},
    .action = {268, 204},
    .deadwood = {268, 262},
    .undo = {-376, 172},
    .hint = {-288, 172},
    .moves = {-376, 266},
    .restart = {-288, 266},
    .reshuffle = {-168, 210},
    .meldsArea = {112, 24, Banner + 8, 24},
};

}  // namespace

const TableLayout& TableLayout::Current() {
    // A screen of 1024 by 768 gets Tablet, one of 768 by 1024 gets Phone, and so does a square
    // one.
    return Screen::Width() > Screen::Height() ? Tablet : Phone;
}

View Placed(TableLayout::Spot spot, View view) {
    // Spots count down from the top and offsets count up, hence the minus: {0, 634} becomes {0,
    // -634}. The pivot puts the view's centre there rather than its edge.
    return view.At(Anchor::Top, {spot.x, -spot.y}).Pivot(Anchor::Center);
}
