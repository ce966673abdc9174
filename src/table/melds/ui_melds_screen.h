#pragma once

#include <vector>

#include "game/table.h"
#include "table/melds/melds_side.h"
#include "table/melds/round_verdict.h"

class UICardButton;
class UIManager;

/// The end of a round: lays both hands out face up, slides the lay-offs over, counts the deadwood, and leads on to the
/// end animation and the score. It owns no cards, but sends those of the hands to its placeholders.
class UIMeldsScreen final : public Component {
public:
    void StartMeldsScreenAnimation(Showdown showdown);

    float fadeOutDecksTime = 0.1F;
    Ref<AlphaGroup> contents;
    PerSeat<Ref<MeldsSide>> sides;
    Ref<RoundVerdict> verdict;

private:
    struct Placement {
        Ref<UICardButton> view;
        Ref<Object> placeholder;
    };

    struct LayOff {
        Placement onMeld;
        int indexInMelds;  ///< Among all the melded cards of the knocker.
        CardPtr meldsOwnCard;
    };

    /// What is known from the start of the screen to its reset.
    struct Round {
        std::optional<Seat> knocker;
        Cards loanedCards;
        /// In drawing order.
        PerSeat<std::vector<Placement>> placements;
        std::vector<LayOff> layOffs;
        PerSeat<int> deadwood;
        bool awaitsEndAnimation = false;
    };

    void OnCreated() override;
    UIManager& Table() const;

    void CheckWhatPositionsToActivate(const MeldsPlan& plan, const std::vector<Cards>& melds, const Cards& unmatched,
                                      Seat seat);
    Task<> PlaySequence();
    Task<> HideCheatBtnsAndDecks();
    void SetGhosts(Seat seat);
    Task<> MoveCards(Seat seat);
    Task<> MoveLoanCards();
    Task<> CountDeadWood();
    void RequestEndAnimation();
    static std::string GetBonusType(BonusType type);

    void OnEndAnimationComplete();
    void ShowScorePopUp();
    void Reset();

    Round round;
};

/// It covers the screen, and belongs under the cards.
View MeldsScreenView(UIMeldsScreen& screen);
