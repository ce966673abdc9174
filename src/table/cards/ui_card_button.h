#pragma once

#include <functional>
#include <optional>

#include "game/card.h"
#include "game/seat.h"
#include "platform/scene/tween.h"
#include "table/cards/animations_speed_values.h"
#include "table/cards/card_place.h"
#include "table/dragging/dropable_item.h"
#include "ui/bundles/image_ab.h"

class DragAndDrop;
class FollowTarget;
class UIManager;

/// One card of a hand. It flies to its ghost, which is the place where it belongs, flips, lifts when selected, and
/// reports being chosen by a tap or a drop. It starts hidden.
class UICardButton final : public Component, public IDropableItem {
public:
    using Callback = std::function<void()>;

    static constexpr float MeltCardScaleFactor = 0.8F;

    // What it shows

    /// Null for the opponent's cards until they are revealed. The object takes the card's name: "7D".
    const CardPtr& card() const { return shownCard; }
    void SetCard(CardPtr card);
    bool IsMelded() const { return shownCard && shownCard->IsMelded(); }

    void ShowCard(const Card& face);
    void FaceDown();
    void ShowSpecificBackground(Norvik::ABAddress address);
    void FaceDownAfterTime(float seconds);
    bool IsFlippedDown() const { return flippedDown; }
    void FlipCard(bool up);
    void Clear();

    void ColorCard(Color color);
    void UpdateMeldColor();
    void HideMeldColor();
    void CheckToHideMeldColor();
    /// In the colour of that seat, or else as a hint.
    void Outline(bool on, std::optional<Seat> seat = std::nullopt);
    bool IsOutlined() const;

    /// Stops whatever it was doing and drops every mark, as it must before it stands for another card.
    void Reset();

    // Where it goes

    /// A melded card that is `inHand` stands upright, a little above the others.
    void SetGhost(CardPlace place, bool inHand = false);
    /// Jumps there, and leaves the ghost alone.
    void PlaceAt(const CardPlace& place);
    void SetTransformOfGhost() { PlaceAt(ghost); }

    void SetSpeed(CardAnimation kind);
    float animationDuration() const { return speed.animationDuration; }
    void MoveTowards(Callback callback, bool applyMeldScale, bool activeOnReach);
    /// The same flight. It leaves the meld colour alone, and without `showMeldColor` does nothing on arrival.
    void SlideLoanCardTowards(Callback callback, bool applyMeldScale, bool activeOnReach, bool showMeldColor);
    void RefreshScale(float duration, bool applyMeldScale);
    /// Flips do not count.
    bool IsAnimating() const;

    // The user's choice

    void SetOnClickCallBack(std::function<void(CardPtr)> onChosen, bool doubleTapMode);
    void SetDoubleTap(bool on);
    void SetInteractable(bool on);
    void SetDraggable(bool on);

    bool IsSelected() const { return isSelected; }
    void CardClicked();
    void ShowCardSelected();
    void DeselectCard();
    /// Only if it is selected.
    void PlayCard();

    void OnDropSucceed() override;
    void OnDropFailed() override;

    Ref<Button> button;
    Ref<AlphaGroup> group;
    Ref<DragAndDrop> dragAndDropFunctionality;
    /// The part that flips.
    Ref<Object> contents;
    Ref<Norvik::ImageAB> cardImageAB;
    Ref<Image> colorOfMeld;
    Ref<Image> outline;
    /// Optional: the card's share of the turn highlight.
    Ref<FollowTarget> highlight;

    Norvik::ABAddress cardBackgroundAddress;
    int cardIndexInHand = 0;
    /// It shows the stock's back, and has yet to change to its own.
    bool changeFaceDownBackground = false;

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    UIManager& Table() const;
    void ShowPicture(Norvik::ABAddress address);
    Tween FlyToGhost(bool applyMeldScale);
    void FlyBack();
    void ShowCardNormal();
    void ShowCardInSet();
    void OnBeginDrag();
    void OnEndDrag();

    CardPtr shownCard;
    CardPlace ghost;
    CardSpeed speed;
    std::function<void(CardPtr)> chosenCallback;
    Task<> backChange;
    bool isSelected = false;
    bool doubleTap = false;
    bool flippedDown = false;
};

View UICardButtonView(UICardButton& card);
