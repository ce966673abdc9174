#pragma once

#include "platform/widgets/widget.h"

/// Orders the piles and the hand so that what the user may drag passes over the rest, and only the right drop area is
/// in reach.
class ChangeLayersForDragging final : public Component {
public:
    void DeckAndDiscardOnTop(bool onTop);
    void IgnoreDiscardPile(bool ignore) { discardPileCanvas->SetBlocksTouches(!ignore); }

    Ref<AlphaGroup> discardPileCanvas;
    Ref<Object> deckAndDiscardPile;
    /// Covers the user's hand, and holds the area on which a drawn card is dropped.
    Ref<Object> blockerDecks;
    /// The area on which a discard is dropped.
    Ref<Object> discardArea;
};
