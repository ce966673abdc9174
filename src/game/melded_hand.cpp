#include "game/melded_hand.h"

#include <algorithm>
#include <utility>

#include "game/card_mask.h"
#include "game/comparers.h"
#include "game/meld_finder.h"
#include "game/rules.h"

namespace {

/// The first of the highest faces among the eligible cards, or null.
CardPtr Highest(const Cards& cards, auto isEligible) {
    CardPtr highest;
    for (const CardPtr& card : cards) {
        if (isEligible(card) && (!highest || card->face > highest->face)) highest = card;
    }
    return highest;
}

/// Searches again after every card, since one that is laid off can make room for another.
void LayOff(const Cards& defender, auto& meld, Melds mark, Cards& laidOff) {
    const auto fits = [&](const CardPtr& card) { return !card->IsMelded() && meld.CanAddCard(card); };
    for (auto card = std::ranges::find_if(defender, fits); card != defender.end();
         card = std::ranges::find_if(defender, fits)) {
        (*card)->meld = mark;
        meld.AddCard(*card);
        laidOff.push_back(*card);
    }
}

}  // namespace

void MeldedHand::FindMatches() {
    Split split = FindBestSplit(hand);
    maxScore = split.Score();
    finalSets = std::move(split.sets);
    finalSequences = std::move(split.runs);
    MarkMelds();
    SortHand();
    CalculateDeadwood(true);
}

void MeldedHand::MarkMelds() {
    for (const CardPtr& card : hand) card->meld = Melds::Nothing;

    int meldId = 0;
    const auto mark = [&meldId](const Cards& cards, Melds kind) {
        for (const CardPtr& card : cards) {
            card->meld = kind;
            card->meldId = meldId;
        }
        ++meldId;
    };
    for (const CardSet& set : finalSets) mark(set.cards, Melds::SameFace);
    for (const CardSequence& run : finalSequences) mark(run.cards, Melds::SameSuit);
}

void MeldedHand::CalculateDeadwood(bool /*updateDeadwoodText*/) {
    deadwood = 0;
    for (const CardPtr& card : hand) {
        if (!card->IsMelded()) deadwood += Rules::PointsOfCards(card->face);
    }
    deadwoodWithoutBiggestCard = BestDiscard().deadwoodLeft;
}

void MeldedHand::SortHand() {
    SortWith<CardsSetsComparer>(hand);
}

MeldedHand::Discard MeldedHand::BestDiscard() const {
    Discard best{Highest(hand, [this](const CardPtr& card) { return !card->IsMelded() && card != newestCard; }),
                 deadwood};
    if (best.card) best.deadwoodLeft -= Rules::PointsOfCards(best.card->face);
    if (hand.size() <= Rules::handSize || deadwood == 0) return best;

    // The ten cards that stay may meld better than they do as part of the eleven.
    const CardMask all = MaskOf(hand);
    for (const CardPtr& card : hand) {
        if (card == newestCard) continue;
        const int left = LeastDeadwoodSplit(all ^ MaskOf(*card)).deadwood;
        if (!best.card || left < best.deadwoodLeft) best = {card, left};
    }
    return best;
}

KnockKind MeldedHand::KnockTest() const {
    if (deadwood == 0) return KnockKind::BigGin;
    if (deadwoodWithoutBiggestCard == 0) return KnockKind::Gin;
    return deadwoodWithoutBiggestCard <= Rules::knockLimit ? KnockKind::Knock : KnockKind::None;
}

CardPtr MeldedHand::ThrowBiggestUnmatchedCard() {
    CardPtr card = BestDiscard().card;
    if (!card) return nullptr;
    std::erase(hand, card);
    card->Reset();
    FindMatches();
    return card;
}

CardPtr MeldedHand::ThrowBiggestNoNewCard() const {
    // Breaking a meld costs less than its highest card when the rest melds again without it.
    if (CardPtr card = BestDiscard().card) return card;
    return Highest(hand, [this](const CardPtr& card) { return card != newestCard; });
}

bool MeldedHand::CheckIfCanAddCardToAMeld(const CardPtr& targetCard) const {
    const auto takesIt = [&](const auto& meld) { return meld.CanAddCard(targetCard); };
    return std::ranges::any_of(finalSequences, takesIt) || std::ranges::any_of(finalSets, takesIt);
}

Cards MeldedHand::CheckIfCanAddCardsToMelds(const Cards& otherPlayersCards) {
    Cards laidOff;
    for (CardSequence& run : finalSequences) LayOff(otherPlayersCards, run, Melds::SameSuit, laidOff);
    for (CardSet& set : finalSets) LayOff(otherPlayersCards, set, Melds::SameFace, laidOff);
    return laidOff;
}
