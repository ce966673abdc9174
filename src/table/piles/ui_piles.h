#pragma once

#include "platform/widgets/button.h"
#include "table/dragging/dropable_item.h"

class DragAndDrop;
class UIManager;

/// The top card of a pile, as a control: a tap on it, or a drag to the hand, draws from the pile.
class UIPile : public Component, public IDropableItem {
public:
    void SetInteractable(bool on);
    void ShowHighlightOfDeck(bool on);
    void Blink();

    void OnDropSucceed() final;
    void OnDropFailed() final;

    Ref<Button> button;
    Ref<DragAndDrop> dragAndDrop;
    Ref<AlphaGroup> highlight;
    /// The whole pile, which stays where it is and is raised over the other during a drag.
    Ref<Object> sceneObject;

protected:
    explicit UIPile(float glowOffSeconds) : glowOffSeconds(glowOffSeconds) {}

private:
    virtual void Draw(UIManager& table) = 0;

    void OnCreated() override;
    void OnBeginDrag() { sceneObject->BringToFront(); }
    void OnChosen();

    float glowOffSeconds;
};

class UIDeck final : public UIPile {
public:
    UIDeck() : UIPile(0.1F) {}

private:
    void Draw(UIManager& table) override;
};

class UIDiscardCardsPile final : public UIPile {
public:
    UIDiscardCardsPile() : UIPile(0.05F) {}

private:
    void Draw(UIManager& table) override;
};
