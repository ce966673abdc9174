#pragma once

#include "game/card.h"
#include "ui/bundles/image_ab.h"

/// The picture of a card that stays where it is. It starts empty.
class UICard final : public Component {
public:
    /// Null clears it.
    void ShowCard(const CardPtr& card);
    void ShowSpecificCardByName(Norvik::ABAddress address);
    void Clear();

    bool IsShowingCard() const;
    /// Null unless it shows a face.
    const CardPtr& ShownCard() const { return shown; }

    Ref<Norvik::ImageAB> cardImageAB;
    /// Optional: comes and goes with the picture.
    Ref<Object> shadow;

private:
    void SetVisible(bool visible);

    CardPtr shown;
};

View UICardView(UICard& card, Vec2 size);
