/*
 * Chooses draws, discards and knocks from an analysis of the hand and a list of the cards that the
 * other seat took. A draw starts with `BeginDecision`, which picks a tree and notes the turn, and
 * the knock and discard that follow reuse both. The const hint methods only give an answer, while
 * `PassOrGetCard` and `GetCard` act on it through the dealer.
 */
#include "game/player_ai.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "game/game.h"
#include "platform/core/random.h"

namespace {

/// No round has this many turns, so greater remote values would change nothing but could overflow.
constexpr int mostTurnsToWait = 1'000'000;

// A missing or negative value becomes 0, which means no waiting. The upper limit keeps the sum of
// both counts, plus one, within an `int`.
int RemoteTurnCount(const Game& game, const std::string& key) {
    return std::clamp(game.session.GetRCInt(key, 0), 0, mostTurnsToWait);
}

/// How many times in a hundred this level plays the full tree.
int FullTreeChance(const Game& game, int level) {
    std::vector<int> chances = game.session.GetRCIntArray("RCG_AIChance");
    if (chances.empty()) chances = {40, 55, 70, 85, 100};
    // Levels outside the list use its nearest end: with the default list, level -1 gets 40 and
    // level 9 gets 100. The list must not be empty here, since `clamp` needs a lower bound no
    // greater than the upper.
    return chances[std::clamp(level, 0, static_cast<int>(chances.size()) - 1)];
}

}  // namespace

// The game is kept as a pointer so that `Player::SetAI` can assign one engine to another. The
// waiting counts are read once here, whereas the tree's chances are read at each draw.
PlayerAI::PlayerAI(Game& game, int level, Seat playerIndex)
    : game(&game),
      level(level),
      playerIndex(playerIndex),
      roundMinMoves(RemoteTurnCount(game, "RCG_Min_Moves_Before_Knock")),
      roundRandomMax(RemoteTurnCount(game, "RCG_Random_Max_Additional_Moves_Before_Knock")) {}

void PlayerAI::Reset() {
    rounds = 0;
    analysis = {};
    enemyCards.clear();
}

void PlayerAI::AnalyseCards(const Cards& hand) {
    analysis = HandAnalysis(hand, enemyCards);
}

void PlayerAI::IncreaseThreat(CardPtr takenCard) {
    enemyCards.push_back(std::move(takenCard));
}

void PlayerAI::PassOrGetCard(const CardPtr& tablecard) {
    BeginDecision();
    if (PassOrGetCardHint(tablecard)) return TakeTableCard();
    game->uiManager.AITookAction("AI pass");
    game->dealer.PlayerPassed();
}

void PlayerAI::GetCard(const CardPtr& tablecard, bool isFillingInAMeld) {
    BeginDecision();
    if (GetCardFromDeckOrTableHint(tablecard, isFillingInAMeld)) return TakeTableCard();
    game->uiManager.AITookAction("Draws card from deck");
    game->dealer.DealCardToPlayer();
}

bool PlayerAI::ShouldAICheck(int deadwoodWithoutMax, int deadwood) const {
    // The wait is drawn anew at each call, so two calls in one turn may differ. With a minimum of
    // 2 and a maximum of 3 more, the turn needed lies between 2 and 5.
    if (rounds < roundMinMoves + Random::Range(0, roundRandomMax + 1)) return false;
    if (deadwoodWithoutMax == 0 || deadwood == 0) return true;
    if (rounds <= 3 || aiTree == Tree::Simple) return true;

    // The more discards the other seat has taken, the likelier an undercut.
    const bool isEarly = rounds <= 6;
    // On turn 5, two taken cards are enough to leave the answer to the biggest card; on turn 8 it
    // takes three.
    if (enemyCards.size() >= (isEarly ? 2U : 3U)) return analysis.IsBiggestCardFourOrLess();
    return isEarly || deadwoodWithoutMax != 1;
}

CardPtr PlayerAI::ChooseCardToThrow() {
    CardPtr card = ChooseCardToThrowHint();
    // An unmelded discard does not make `GiveUp` regroup the hand, so this line keeps the analysis
    // in step with it.
    analysis.RemoveCard(card);
    return card;
}

bool PlayerAI::PassOrGetCardHint(const CardPtr& tablecard) const {
    if (analysis.DoesCardCompleteNewMeld(tablecard)) return true;
    const CardPtr biggest = analysis.BiggestCard();
    return aiTree == Tree::Full && biggest && IsCardSmallerThanCard(*tablecard, *biggest);
}

bool PlayerAI::GetCardFromDeckOrTableHint(const CardPtr& tablecard, bool isFillingInAMeld) const {
    return game->dealer.CanTakeTableCard() && (isFillingInAMeld || PassOrGetCardHint(tablecard));
}

CardPtr PlayerAI::ChooseCardToThrowHint() const {
    // Works on a copy, so that asking for a hint leaves the stored analysis as it was.
    HandAnalysis candidates = analysis;
    candidates.RemoveCard(game->dealer.ReturnPlayer(playerIndex).newestCard);

    const CardPtr biggest = candidates.BiggestCard();
    if (!biggest) return ChooseMeldCardToThrow();
    const CardPtr stranded = candidates.BiggestStrandedCard();
    // The stranded card goes unless it is smaller by the margin. On turn 4 the margin is 3: beside
    // a biggest card of rank 13, a stranded 11 is thrown, but a stranded 10 is kept and the 13
    // goes.
    return stranded && !IsCardSmallerThanCard(*stranded, *biggest) ? stranded : biggest;
}

void PlayerAI::BeginDecision() {
    ChooseTree();
    rounds = game->dealer.CurrentTurn();
}

void PlayerAI::ChooseTree() {
    // With a chance of 40, the numbers 0 to 39 give the full tree and 40 to 99 the simple one.
    aiTree = Random::Range(0, 100) >= FullTreeChance(*game, level) ? Tree::Simple : Tree::Full;
}

/// "Smaller" means by a margin, which shrinks from five faces to one as the round goes on.
bool PlayerAI::IsCardSmallerThanCard(const Card& card1, const Card& card2) const {
    // The margin is 5 on turn 0, 3 on turn 4, and stays at 1 from turn 8.
    const double margin = std::max(1.0, 5 - 0.5 * rounds);
    // The floor of 1 lets a card of rank 1 count as smaller than any card, even another of rank 1.
    return card1.Rank() <= std::max(card2.Rank() - margin, 1.0);
}

CardPtr PlayerAI::ChooseMeldCardToThrow() const {
    return game->dealer.ReturnPlayer(playerIndex).ThrowBiggestNoNewCard();
}

void PlayerAI::TakeTableCard() {
    game->uiManager.AITookAction("Picks card from table");
    game->dealer.GivePlayedCardToPlayer();
}
