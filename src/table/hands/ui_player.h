#pragma once

#include <functional>
#include <vector>

#include "table/cards/ui_card_button.h"

class CardsInHandAlignment;
class UIManager;

/// The user's hand on the table, and the base of the opponent's: a fixed set of card views, each of which is either
/// in the hand or in the pool. Callbacks may be empty.
class UIPlayer : public Component {
public:
    using Callback = std::function<void()>;
    using CardViews = std::vector<Ref<UICardButton>>;

    static constexpr float MeltCardSizeChangeDuration = 0.5F;

    /// How a hand is put in order.
    struct Arrangement {
        bool considerMelds = true;
        float timeBetweenCardMoves = 0;
        float delay = 0;
    };

    enum class Side { Back, Face };

    explicit UIPlayer(Seat seat = Seat::User) : seat(seat) {}

    void InitializePlayerCards();
    void InitializePlayerHandButtons(bool doubleTap, const std::function<void(CardPtr)>& onClick);

    // Cards coming and going

    /// Lays the hand out at once.
    virtual void UpdateHand(const Cards& hand);
    /// Gives the views the cards of the engine's hand, in order.
    void CombineCardButtonsWithCardsInHand();
    /// The view waits at `start`, hidden, for the next arrangement. Only the opponent's hand goes by `index`.
    virtual void TakeCardInHand(const Object& start, const CardPtr& card, int index, Side side);
    virtual void PlayCardFromHand(const CardPtr& card, Callback callback);
    virtual void ReturnCardFromHandToDeck(const CardPtr& card, Callback callback);
    virtual Task<> RearrangeCardsOnHand(Callback callback, Arrangement how);
    /// Turns the cards face up, and slides them to the ghosts that the caller has set.
    Task<> MoveAllCardsTowardsGhosts(Callback callback, bool showMeldColor);
    virtual Task<> ReshuffleCards(Callback callback);

    void SetSpeed(CardAnimation kind);
    bool IsAnimating() const;
    /// Empty if no view of the hand has that card.
    Ref<UICardButton> ReturnUICardButtonOfCard(const CardPtr& card) const;

    // The user's turn

    virtual void ShowMyTurnUIFeedback(bool myTurn);
    void Blink();
    void SetUserHandInteractable(bool on);
    void SetDoubleTap(bool on);
    void SelectCard(UICardButton& view) { selectedCard = view; }
    void DeselectCard();
    void PlaySelectedCard();

    // Marks

    void OutlineCard(const CardPtr& card);
    void HideOutlineCard();
    void HideMeldColorOfAllCards();
    void CheckToHideMeldColor();
    void RefreshAllCardSize(bool applyMeld);
    void RefreshCardSize(UICardButton& view, bool applyMeld);
    void FlipAllCards();
    void RefillHand();

    const Seat seat;
    Vec2 ghostSize;
    Ref<Object> handParent;
    Ref<AlphaGroup> highlightForMyTurn;
    Ref<CardsInHandAlignment> alignmentController;
    Norvik::ABAddress cardBackgroundAddress;

    CardViews playerCards;
    CardViews playerCardsPool;
    Ref<UICardButton> selectedCard;

protected:
    UIManager& Table() const;
    const Cards& EnginesHand() const;

    UICardButton& TakeFromPool(std::size_t index);
    UICardButton& ReturnToPool(Ref<UICardButton> view);
    void FlyToDiscardPile(UICardButton& view, const CardPtr& card, Callback callback);
    virtual void PlayCardCallback(const CardPtr& card, Callback callback);
    /// One after the other, face down.
    Task<> SendCardsToStock();

private:
    CardViews AllViews() const;
    Ref<UICardButton> ViewOrFirst(const CardPtr& card) const;
    void SetGhosts(const Cards& hand, bool considerMelds);
    /// Gives up after five seconds.
    Task<> WaitForCards();
};
