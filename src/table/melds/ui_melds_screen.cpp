#include "table/melds/ui_melds_screen.h"

#include <algorithm>

#include "foundation/logging/debug.h"
#include "game/comparers.h"
#include "game/rules.h"
#include "session/norvik_adapter.h"
#include "table/hands/ui_player.h"
#include "table/the_dealer.h"
#include "table/ui_manager.h"
#include "ui/bundles/audio_clip_ab.h"
#include "ui/localization/localization_controller.h"

using namespace Norvik;

namespace {

constexpr double BeforeFirstTotal = 0.2;
constexpr double BetweenTotals = 0.5;
constexpr double AfterTotals = 1.5;

void LogStep(std::string_view step) {
    Debug::LogFormat("Time  {0} {1}", step, static_cast<float>(Time::Game()));
}

/// Runs before sets, and the shorter before the longer.
std::vector<Cards> MeldsInOrder(CardSequences runs, CardSets sets) {
    SortWith<CardQuantityComparerSeq>(runs);
    SortWith<CardQuantityComparerSet>(sets);
    std::vector<Cards> melds;
    for (CardSequence& run : runs) melds.push_back(std::move(run.cards));
    for (CardSet& set : sets) melds.push_back(std::move(set.cards));
    return melds;
}

}  // namespace

void UIMeldsScreen::OnCreated() {
    NorvikAdapter::OnEndAnimationComplete->Add(*this, &UIMeldsScreen::OnEndAnimationComplete);
}

UIManager& UIMeldsScreen::Table() const {
    return *GetObject().GetInParents<UIManager>();
}

void UIMeldsScreen::StartMeldsScreenAnimation(Showdown showdown) {
    round = {.knocker = showdown.knocker, .loanedCards = std::move(showdown.loanedCards)};
    Table().uiPlayers.opponent->CombineCardButtonsWithCardsInHand();
    contents->SetActive(true);
    Layout::Update();

    PerSeat<std::vector<Cards>> melds;
    PerSeat<MeldsPlan::Hand> sizes;
    PerSeat<Cards>& unmatched = showdown.hands;
    for (const Seat seat : bothSeats) {
        melds[seat] = MeldsInOrder(std::move(showdown.runs[seat]), std::move(showdown.sets[seat]));
        std::erase_if(unmatched[seat],
                      [&](const CardPtr& card) { return card->IsMelded() && !Holds(round.loanedCards, card); });
        for (const Cards& meld : melds[seat]) sizes[seat].meldSizes.push_back(static_cast<int>(meld.size()));
        sizes[seat].deadwoodCards = static_cast<int>(unmatched[seat].size());
    }

    const MeldsPlan plan = MeldsPlan::For(sizes, sides.user->room->Size());
    for (const Seat seat : bothSeats) {
        CheckWhatPositionsToActivate(plan, melds[seat], unmatched[seat], seat);
        sides[seat]->ShowHeading(round.knocker == seat,
                                 TheDealer().scoreCalculator().ReturnLastScore().bonusType[seat]);
    }
    if (!round.knocker) verdict->ShowRemark("GM_Melds_StockRanDown");
    PlaySequence();
}

/// A laid-off card gets two placeholders: among its owner's deadwood, where it goes first, and on the knocker's meld.
void UIMeldsScreen::CheckWhatPositionsToActivate(const MeldsPlan& plan, const std::vector<Cards>& melds,
                                                 const Cards& unmatched, Seat seat) {
    MeldsSide& side = *sides[seat];
    const auto isLaidOff = [&](const CardPtr& card) { return Holds(round.loanedCards, card); };
    const auto viewOf = [&](const CardPtr& card, Seat holder) {
        return Table().uiPlayers[holder]->ReturnUICardButtonOfCard(card);
    };

    int indexInMelds = 0;
    for (auto corner = plan.places[seat].melds.begin(); const Cards& meld : melds) {
        const auto placeholders = side.AddMeld(plan, *corner++, static_cast<int>(meld.size()));
        for (auto placeholder = placeholders.begin(); const CardPtr& card : meld) {
            if (isLaidOff(card)) {
                const CardPtr& ownCard = *std::ranges::find_if_not(meld, isLaidOff);
                round.layOffs.push_back({{viewOf(card, Other(seat)), *placeholder}, indexInMelds, ownCard});
                side.MarkAsLaidOff(**placeholder, plan);
            } else {
                round.placements[seat].push_back({viewOf(card, seat), *placeholder});
            }
            ++placeholder;
            ++indexInMelds;
        }
    }

    for (const CardPtr& card : unmatched) {
        const Ref<Object> placeholder = side.AddUnmatched(plan);
        round.placements[seat].push_back({viewOf(card, seat), placeholder});
        if (isLaidOff(card)) continue;
        side.MarkPoints(*placeholder, plan, Rules::PointsOfCards(card->face));
        round.deadwood[seat] += Rules::PointsOfCards(card->face);
    }
}

Task<> UIMeldsScreen::PlaySequence() {
    co_await HideCheatBtnsAndDecks();
    SetGhosts(Seat::User);
    LogStep("SetPlayers1Cards");
    co_await MoveCards(Seat::User);

    LogStep("SetGhostsP2");
    SetGhosts(Seat::Opponent);
    LogStep("SetPlayers2Cards");
    co_await MoveCards(Seat::Opponent);

    co_await MoveLoanCards();
    co_await CountDeadWood();
    RequestEndAnimation();
}

Task<> UIMeldsScreen::HideCheatBtnsAndDecks() {
    const UIManager& table = Table();
    Tween::Alpha(contents, 1, fadeOutDecksTime);
    Tween::Alpha(table.cheatBtns, 0, fadeOutDecksTime);
    Tween::Alpha(table.pileCounter, 0, fadeOutDecksTime);
    co_await Tween::Alpha(table.decks, 0, fadeOutDecksTime).Ended();
}

void UIMeldsScreen::SetGhosts(Seat seat) {
    Layout::Update();
    for (int index = 0; const auto& [view, placeholder] : round.placements[seat]) {
        view->SetGhost(CardPlace::Of(*placeholder));
        view->GetObject().SetSiblingIndex(index++);
    }
}

Task<> UIMeldsScreen::MoveCards(Seat seat) {
    UIPlayer& hand = *Table().uiPlayers[seat];
    hand.SetSpeed(CardAnimation::meldScreen_showAllCards);
    PlaySound(SoundEffect::Draw);
    co_await hand.MoveAllCardsTowardsGhosts(nullptr, /*showMeldColor=*/seat == Seat::User);
    for (const auto& [view, placeholder] : round.placements[seat]) {
        Holds(round.loanedCards, view->card()) ? view->HideMeldColor() : view->UpdateMeldColor();
    }
}

Task<> UIMeldsScreen::MoveLoanCards() {
    LogStep("MoveLoanCards");
    const auto& hands = Table().uiPlayers;
    if (!round.layOffs.empty()) {
        const Seat knocker = round.knocker.value();
        const Seat defender = Other(knocker);

        // The deadwood that stays behind closes up.
        for (const auto& [view, placeholder] : round.placements[defender]) {
            placeholder->SetActive(!Holds(round.loanedCards, view->card()));
        }
        SetGhosts(defender);

        for (const auto& [onMeld, index, meldsOwnCard] : round.layOffs) {
            UICardButton& view = *onMeld.view;
            view.GetObject().SetParent(&*hands[knocker]->handParent);
            view.GetObject().SetSiblingIndex(index);
            view.SetGhost(CardPlace::Of(*onMeld.placeholder));
            view.Outline(true, defender);
            view.colorOfMeld->SetColor(hands[knocker]->ReturnUICardButtonOfCard(meldsOwnCard)->colorOfMeld->GetColor());
            view.colorOfMeld->SetActive(true);
        }
        const float seconds = round.layOffs.front().onMeld.view->animationDuration();
        sides[knocker]->ShowLayOffs(0, seconds);
        sides[defender]->ShowLayOffs(static_cast<int>(round.layOffs.size()), seconds);
        PlaySound(SoundEffect::Discard);
    }
    hands.opponent->MoveAllCardsTowardsGhosts(nullptr, /*showMeldColor=*/false);
    co_await hands.user->MoveAllCardsTowardsGhosts(nullptr, /*showMeldColor=*/false);
}

Task<> UIMeldsScreen::CountDeadWood() {
    LogStep("CountDeadWood");
    Table().UpdateDeadwood(round.deadwood.user, Seat::User, false);

    const Seat first = round.knocker.value_or(Seat::User);
    co_await Seconds(BeforeFirstTotal);
    sides[first]->ShowTotal(round.deadwood[first], fadeOutDecksTime);
    co_await Seconds(BetweenTotals);
    sides[Other(first)]->ShowTotal(round.deadwood[Other(first)], fadeOutDecksTime);

    if (TheDealer().IsRoundDrawn()) {
        verdict->ShowRemark("GM_Melds_Drawn");
    } else {
        verdict->ShowScore(TheDealer().scoreCalculator().ReturnLastScore());
    }
    LogStep("end total score ShowScorePopUp");
    co_await Seconds(AfterTotals);
}

void UIMeldsScreen::RequestEndAnimation() {
    round.awaitsEndAnimation = true;
    NorvikAdapter& adapter = NorvikAdapter::instance();
    if (TheDealer().IsRoundDrawn()) return adapter.SkipEndAnimation();

    const ScoreCalculator& scores = TheDealer().scoreCalculator();
    const PlayerScore line = scores.ReturnLastScore();
    const int bonus = line.bonusScores.user;
    adapter.RequestEndAnimation(scores.CheckIfGameEnded(), line.Winner() == Seat::User,
                                GetBonusType(line.bonusType.user), bonus > 0 ? Format("+{0}", bonus) : "");
}

std::string UIMeldsScreen::GetBonusType(BonusType type) {
    const auto text = [&](const char* key) { return NV_LocalizationController::GetString(key, NameOf(type)); };
    switch (type) {
        case BonusType::gin: return text("GM_EndAnimation_Gin");
        case BonusType::bigGin: return text("GM_EndAnimation_BigGin");
        case BonusType::undercut: return text("GM_EndAnimation_Undercut");
        case BonusType::none: break;
    }
    return {};
}

/// The animations outlast the scene, so the one that ends may be that of an earlier table.
void UIMeldsScreen::OnEndAnimationComplete() {
    if (round.awaitsEndAnimation) ShowScorePopUp();
}

void UIMeldsScreen::ShowScorePopUp() {
    LogStep("ShowScorePopUp");
    const ScoreCalculator& scores = TheDealer().scoreCalculator();
    const auto [user, opponent] = scores.ReturnLastScore().overallScores;
    Table().UpdateScores(user, opponent);
    scores.CheckIfGameEnded() ? TheDealer().GameEnded() : Table().ShowScorePopUp();
    Reset();
}

void UIMeldsScreen::Reset() {
    const UIManager& table = Table();
    for (const auto& group : {table.decks, table.cheatBtns, table.pileCounter}) group->SetAlpha(1);
    for (const LayOff& layOff : round.layOffs) {
        layOff.onMeld.view->Outline(false);
        layOff.onMeld.view->GetObject().SetParent(&*table.uiPlayers[Other(round.knocker.value())]->handParent);
    }
    for (const Seat seat : bothSeats) sides[seat]->Reset();
    verdict->SetActive(false);
    contents->SetAlpha(0);
    contents->SetActive(false);
    round = {};
}
