#pragma once

#include "game/seat.h"
#include "platform/widgets/view.h"

/// Where everything lies on the table, in points, between the top bar and the ad banner.
struct TableLayout {
    /// A centre: `x` to the right of the screen's middle, `y` down from its top edge.
    struct Spot {
        float x = 0;
        float y = 0;
    };

    struct Hand {
        Spot spot;
        Vec2 cardSize;
        float span = 0;  ///< The sum of the steps from card to card.
        float sag = 0;   ///< How far the ends hang below the middle.
        float tilt = 0;  ///< Of the leftmost card, in degrees.
    };

    /// For the device that the app runs on.
    static const TableLayout& Current();

    bool isTablet = false;

    Spot scoreBar;
    Vec2 scoreBarSize;
    Spot scoreSheetButton;
    Spot customizeButton;
    Spot menuButton;

    PerSeat<Hand> hands;
    PerSeat<Spot> avatars;
    float avatarSize = 0;
    /// Of an online game.
    PerSeat<Spot> timers;
    /// Over the opponent's hand.
    Spot banners;

    Spot stock;
    Spot discardPile;
    Vec2 pileSize;
    /// The stock counter, and the button that plays the selected card.
    float belowPiles = 0;

    Spot prompt;
    Spot action;
    Spot deadwood;
    Spot undo;
    Spot hint;
    Spot moves;
    Spot restart;
    Spot reshuffle;

    /// What the melds screen may fill, as margins from the screen's edges.
    Insets meldsArea;
};

/// Centres the view on that spot of a parent that covers the screen.
View Placed(TableLayout::Spot spot, View view);
