#include "game/hand_analysis.h"

#include <algorithm>
#include <cstdlib>

#include "foundation/logging/debug.h"
#include "game/comparers.h"

namespace {

const AICard& ThrowPriority(const AICard& card1, const AICard& card2) {
    const bool secondIsBetter =
        card2.dangerLinks < card1.dangerLinks || card2.firstDegreeLinks < card1.firstDegreeLinks;
    return secondIsBetter ? card2 : card1;
}

}  // namespace

bool CheckForLink(const Card& card1, const Card& card2, int link) {
    return card1.face == card2.face || (card1.suit == card2.suit && std::abs(card1.Rank() - card2.Rank()) <= link);
}

bool AICard::CompletesSet(const CardPtr& targetCard) const {
    const auto hasMyFace = [this](const CardPtr& other) { return other->face == card->face; };
    return hasMyFace(targetCard) && std::ranges::any_of(links, hasMyFace);
}

bool AICard::CompletesSeq(const CardPtr& targetCard) const {
    Cards cards = links;
    cards.insert(cards.end(), {targetCard, card});
    SortWith<CardsComparer>(cards);

    int steps = 0;
    for (std::size_t i = 1; i < cards.size(); ++i) {
        const Card& previous = *cards[i - 1];
        const Card& next = *cards[i];
        if (next.suit == previous.suit && next.Rank() == previous.Rank() + 1) {
            if (++steps == 2) return true;
        } else if (next.face != previous.face) {
            steps = 0;
        }
    }
    return false;
}

HandAnalysis::HandAnalysis(const Cards& hand, const Cards& enemyCards) {
    for (const CardPtr& card : hand) {
        if (card->IsMelded()) continue;

        AICard& entry = cardsAnalysis.emplace_back(AICard{card});
        for (const CardPtr& other : hand) {
            if (other == card || other->IsMelded()) continue;
            if (CheckForLink(*card, *other, 1)) ++entry.firstDegreeLinks;
            if (CheckForLink(*card, *other, 2)) entry.links.push_back(other);
        }
        for (const CardPtr& taken : enemyCards) {
            if (CheckForLink(*card, *taken, 2)) ++entry.dangerLinks;
        }
    }
}

CardPtr HandAnalysis::BiggestCard() const {
    if (cardsAnalysis.empty()) return nullptr;
    const AICard& last = cardsAnalysis.back();
    if (cardsAnalysis.size() == 1) return last.card;
    const AICard& secondLast = cardsAnalysis[cardsAnalysis.size() - 2];
    return last.card->face == secondLast.card->face ? ThrowPriority(last, secondLast).card : last.card;
}

CardPtr HandAnalysis::BiggestStrandedCard() const {
    const auto stranded = std::ranges::find(cardsAnalysis.rbegin(), cardsAnalysis.rend(), 0, &AICard::firstDegreeLinks);
    return stranded == cardsAnalysis.rend() ? nullptr : stranded->card;
}

bool HandAnalysis::IsBiggestCardFourOrLess() const {
    return cardsAnalysis.empty() || cardsAnalysis.back().card->face <= Faces::four;
}

bool HandAnalysis::DoesCardCompleteNewMeld(const CardPtr& card) const {
    for (auto entry = cardsAnalysis.rbegin(); entry != cardsAnalysis.rend(); ++entry) {
        if (!CheckForLink(*entry->card, *card, 1)) continue;
        if (entry->CompletesSet(card)) {
            Norvik::Debug::Log("Completes set");
            return true;
        }
        if (entry->CompletesSeq(card)) {
            Norvik::Debug::Log("Completes seq");
            return true;
        }
    }
    return false;
}

void HandAnalysis::RemoveCard(const CardPtr& card) {
    std::erase_if(cardsAnalysis, [&](const AICard& entry) { return entry.card == card; });
    for (AICard& entry : cardsAnalysis) std::erase(entry.links, card);
}
