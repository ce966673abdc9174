/*
 * Runs one seat's part in a round: it holds the hand, bars a card just taken from the pile from
 * being discarded at once, and hands discards to the dealer. For the user, methods switch the
 * interface to a state and `CardWasChosen` is called back later; for the opponent, the engine
 * draws and then knocks or discards within one call. Both ways of discarding pass through
 * `GiveUp`, which keeps hand and melds in step.
 */
#include "game/player.h"

#include <utility>

#include <fmt/format.h>

#include "foundation/logging/debug.h"
#include "game/game.h"
#include "game/rules.h"

using Enumerations::eGameFlowState;
using Norvik::Debug;

namespace {

void LogGame(std::string_view text) {
    Debug::LogCustom(text, Debug::LogCategory::GAME);
}

}  // namespace

Player::Player(Game& game, Seat index, int level) : index(index), game(game), AI(game, level, index) {}

// The opponent's engine restudies the hand after each regrouping. The user's engine is brought up
// to date only when a hint is asked for.
void Player::FindMatches() {
    MeldedHand::FindMatches();
    if (index == Seat::Opponent) AI.AnalyseCards(hand);
}

void Player::CalculateDeadwood(bool updateDeadwoodText) {
    MeldedHand::CalculateDeadwood(updateDeadwoodText);
    if (updateDeadwoodText) game.uiManager.UpdateDeadwood(deadwood, index, true);
}

// A draw from the stock passes null, so it lifts the old bar without setting a new one.
void Player::TakeCard(const CardPtr& card, bool fromDiscardPile) {
    SetNewestCard(fromDiscardPile ? card : nullptr);
    if (!Holds(hand, card)) hand.push_back(card);
}

void Player::SetNewestCard(CardPtr card) {
    const int seatNumber = static_cast<int>(index);
    // The old card must be released before the pointer is overwritten, or it would stay barred for
    // as long as it is held.
    if (newestCard) {
        LogGame(fmt::format("Set old newest card can be discarded{} player {}", newestCard->ToString(), seatNumber));
        newestCard->canBeDiscarded = true;
    }
    newestCard = std::move(card);
    if (newestCard) {
        LogGame(fmt::format("Set Newest card {} player {}", newestCard->ToString(), seatNumber));
        newestCard->canBeDiscarded = false;
    }
}

void Player::EmptyHand() {
    if (newestCard) {
        newestCard->canBeDiscarded = true;
        LogGame("Set Newest card can be discarded" + newestCard->ToString());
    }
    for (const CardPtr& card : hand) card->Reset();
    hand.clear();
}

void Player::Reset() {
    EmptyHand();
    AI.Reset();
}

void Player::SetAI(PlayerAI ai) {
    AI = std::move(ai);
    AI.AnalyseCards(hand);
}

void Player::InitializePlayerHandButtons() {
    // The callback keeps a bare `this`, so the player must stay at the same address while the
    // buttons can call it.
    game.uiManager.InitializePlayerHandButtons([this](CardPtr card) { CardWasChosen(std::move(card)); });
}

void Player::PlayPassPhaseAsPlayer() {
    game.uiManager.ChangeUIState(eGameFlowState::pass);
}

void Player::PlayCardAsPlayer() {
    game.uiManager.ChangeUIState(eGameFlowState::getCard);
}

void Player::CardWasChosen(CardPtr card) {
    game.dealer.PlayerPlayedCard(GiveUp(std::move(card)));
}

void Player::PlayPassPhase() {
    AI.PassOrGetCard(game.dealer.LastPlayedCard());
    // The hand's size tells what the engine did: 11 cards mean it took the upcard and owes a
    // discard, 10 mean it passed.
    if (hand.size() > Rules::handSize) game.dealer.PlayerPlayedCard(GiveUp(AI.ChooseCardToThrow()));
}

void Player::PlayCard() {
    SetNewestCard(nullptr);
    // Both the table card and the meld test are settled before the draw, which may change the pile
    // and the hand.
    const CardPtr tableCard = game.dealer.LastPlayedCard();
    AI.GetCard(tableCard, CheckIfCanAddCardToAMeld(tableCard));

    if (WantsToKnock()) {
        game.uiManager.AITookAction("Knocks");
        game.dealer.AIKnocked();
    } else {
        game.dealer.AIPlayedCard(GiveUp(AI.ChooseCardToThrow()));
    }
}

bool Player::PassOrGetTableCardHint() {
    AI.AnalyseCards(hand);
    return AI.PassOrGetCardHint(game.dealer.LastPlayedCard());
}

bool Player::GetDeckOrTableCardHint() {
    AI.AnalyseCards(hand);
    const CardPtr tableCard = game.dealer.LastPlayedCard();
    return AI.GetCardFromDeckOrTableHint(tableCard, CheckIfCanAddCardToAMeld(tableCard));
}

CardPtr Player::ChooseCardToThrowHint() {
    AI.AnalyseCards(hand);
    // Gin or better is tested first, because `WantsToKnock` may refuse during the engine's waiting
    // turns. The comparison relies on the order of the `KnockKind` values.
    if (KnockTest() >= KnockKind::Gin || WantsToKnock()) return nullptr;
    return AI.ChooseCardToThrowHint();
}

bool Player::WantsToKnock() {
    return KnockTest() != KnockKind::None && AI.ShouldAICheck(deadwoodWithoutBiggestCard, deadwood);
}

// Needs a card that is not null. The card leaves the hand first, so that regrouping builds melds
// without it; a card outside the melds breaks none, and regrouping is skipped.
CardPtr Player::GiveUp(CardPtr card) {
    std::erase(hand, card);
    if (card->IsMelded()) FindMatches();
    card->Reset();
    return card;
}
