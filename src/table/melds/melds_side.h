#pragma once

#include <vector>

#include "game/score_calculator.h"
#include "table/melds/melds_plan.h"
#include "ui/localization/localized_text.h"

/// One seat's half of the melds screen: a heading, the deadwood total, and rows of placeholders for the cards.
class MeldsSide final : public Component {
public:
    /// Enough for three melds, two of them too long for one line.
    static constexpr int Rows = 5;

    /// Says what the seat did. `bonus` is the one that it earned.
    void ShowHeading(bool knocked, BonusType bonus);

    /// Answers a placeholder for each card of the meld, which goes on in the line below after its seventh.
    std::vector<Ref<Object>> AddMeld(const MeldsPlan& plan, Vec2 corner, int cards);
    Ref<Object> AddUnmatched(const MeldsPlan& plan);

    /// These marks stay unseen until the lay-offs or the total are shown.
    void MarkAsLaidOff(Object& placeholder, const MeldsPlan& plan);
    void MarkPoints(Object& placeholder, const MeldsPlan& plan, int points);

    /// `ownCount` of this seat's cards have gone to the other.
    void ShowLayOffs(int ownCount, float seconds);
    void ShowTotal(int total, float seconds);
    void Reset();

    Seat seat = Seat::User;
    Ref<Image> panel;
    Ref<Norvik::LocalizedText> heading;
    Ref<Norvik::LocalizedText> laidOffText;
    Ref<AlphaGroup> laidOffBadge;
    Ref<Text> deadwood;
    Ref<AlphaGroup> deadwoodCanvasGroup;

    Ref<Object> room;
    std::vector<Ref<LinearLayout>> melds;
    Ref<LinearLayout> unmatchedCards;
    /// Stands in the first line of a seat that has none.
    Ref<Object> noMelds;

private:
    std::size_t rowsInUse = 0;
    std::vector<Ref<AlphaGroup>> layOffMarks;
    std::vector<Ref<AlphaGroup>> pointMarks;
};

View MeldsSideView(MeldsSide& side, Seat seat);
/// These two hang under the part of a card that the next one leaves uncovered, which is `width` wide.
View LayOffMarkView(Seat owner, float width);
View PointsMarkView(int points, float width);
