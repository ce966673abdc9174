#pragma once

#include "game/move.h"
#include "platform/widgets/view.h"
#include "ui/localization/localized_text.h"

class UICard;

/// The picture of one move: the two piles between the players, with arrows for the card taken and the card thrown.
class HistoryCard final : public Component {
public:
    static constexpr float YOffsetOfThrownCard = 26.67F;

    /// What is shown only for the seat that moved.
    struct Marks {
        Ref<Object> deckArrow, tableArrow, thrownArrow;
        Ref<Object> deckTitle, discardTitle;
    };

    void InitializeCard(const Move& move);

    Ref<UICard> table, thrown, deckCard;
    Ref<Object> thrownCardSection;
    PerSeat<Marks> marks;
    Ref<Norvik::LocalizedText> summary;
};

View HistoryCardView(HistoryCard& page);
