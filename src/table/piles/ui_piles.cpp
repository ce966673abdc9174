/*
 * Turns a tap on a pile's top card, or a drag of it that lands, into the same draw request to the
 * UIManager found among its parents. OnCreated subscribes to both gestures and leaves the pile
 * switched off until SetInteractable(true).
 */
#include "table/piles/ui_piles.h"

#include "table/dragging/drag_and_drop.h"
#include "table/glow.h"
#include "table/ui_manager.h"

namespace {

constexpr float ReturnSeconds = 0.1F;

}  // namespace

void UIPile::OnCreated() {
    button->onClick.Add(*this, &UIPile::OnChosen);
    dragAndDrop->beginDrag.Add(*this, &UIPile::OnBeginDrag);
    SetInteractable(false);
}

void UIPile::SetInteractable(bool on) {
    button->SetInteractable(on);
    dragAndDrop->SetEnabled(on);
    ShowHighlightOfDeck(on);
}

void UIPile::ShowHighlightOfDeck(bool on) {
    Glow::Switch(*highlight, on, glowOffSeconds);
}

void UIPile::Blink() {
    Glow::Blink(*highlight);
}

void UIPile::OnChosen() {
    Draw(*GetObject().GetInParents<UIManager>());
}

/// The drawn card sets off from where the finger left the pile's top.
void UIPile::OnDropSucceed() {
    OnChosen();
    GetObject().SetPosition(sceneObject->Position());
}

void UIPile::OnDropFailed() {
    // The top glides back to its pile within a tenth of a second, and nothing is drawn.
    Tween::Move(*this, sceneObject->Position(), ReturnSeconds);
}

void UIDeck::Draw(UIManager& table) {
    table.DeckButtonClicked();
}

void UIDiscardCardsPile::Draw(UIManager& table) {
    table.PlayedCardButtonClicked();
}
