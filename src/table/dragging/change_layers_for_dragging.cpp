#include "table/dragging/change_layers_for_dragging.h"

namespace {

/// Over the discard area, the two hands and the blocker.
constexpr int TopPlace = 4;

}  // namespace

void ChangeLayersForDragging::DeckAndDiscardOnTop(bool onTop) {
    blockerDecks->SetActive(onTop);
    discardArea->SetActive(!onTop);
    deckAndDiscardPile->SetSiblingIndex(onTop ? TopPlace : 0);
}
