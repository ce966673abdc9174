#include "game/dealer.h"

#include <algorithm>

#include "game/game.h"
#include "game/rules.h"
#include "platform/core/random.h"

namespace {

constexpr int hintLevel = 4;

}  // namespace

Dealer::Dealer(Game& game)
    : game(game),
      table(game.uiManager),
      session(game.session),
      players{Player(game, Seat::User, hintLevel), Player(game, Seat::Opponent, Game::AILvl)} {}

Task<> Dealer::Start() {
    co_await EndOfFrame();
    table.FadeIn();
    session.ListenToGameOptions(*this, std::bind_front(&Dealer::OnOptionsChanged, this));
    InitializeVarsFromMenuOptions();
    table.InitializePlayersCards();
    players.user.InitializePlayerHandButtons();

    if (game.continueLastGame() && LoadCurrentState()) {
        session.OnGameResumed(game.GameTypeName(), lastRound(), playerScore());
    } else {
        InitializeNewGame();
        StartGameSequence();
        session.OnNewGameStarted(game.GameTypeName());
    }
}

void Dealer::InitializeVarsFromMenuOptions() {
    Rules::SetWinningScore(session.GetInt("WinningScore"));
    table.SetDoubleTap();
}

void Dealer::OnOptionsChanged(const std::string& option) {
    if (option == "DoubleTap") table.OnClickDoubleTap();
}

void Dealer::InitializeNewGame() {
    game.ClearContinue();
    SetFirstPlayer(Random::Pick(bothSeats));
    GiveTurnTo(firstPlayer);
    scores.ResetOverallScore();
    ShowTotals();
}

void Dealer::StartGameSequence() {
    GiveOpponentItsLevel();
    session.OnRoundStarted(game.GameTypeName(), lastRound(), playerScore());
    Reset();
    StartNewTrick();
}

void Dealer::GiveOpponentItsLevel() {
    players.opponent.SetAI(PlayerAI(game, session.GetAILevel(), Seat::Opponent));
}

void Dealer::Reset() {
    waits.Reset();
    state = RoundState::Dealing;
    bothPassed = false;
    turn = 0;
    deck.Reset();
    for (const Seat seat : bothSeats) players[seat].Reset();
    playedCards.clear();
    moves.clear();
    game.undoForRound = Game::undosPerTurn;
    roundSnapshots = {.roundStart = std::move(roundSnapshots.roundStart)};

    table.DeactivateButtons();
    ShowStockSize();
    table.UpdateDeadwood(0, Seat::User, false);
    UpdateCardOnTable();
    table.ShowWhoIfPlaying(std::nullopt);
}

void Dealer::StartNewTrick() {
    DistributeCards();
    table.DealAnimation(players.user.hand, players.opponent.hand, Then(&Dealer::DealAnimationEnded));
}

/// Deals again and again until the opponent starts with few enough melded cards.
void Dealer::DistributeCards() {
    do {
        Reset();
        while (players.opponent.hand.size() < Rules::handSize) {
            for (const Seat seat : bothSeats) players[seat].TakeCard(deck.DealCard(), false);
        }
        players.opponent.FindMatches();
    } while (std::ranges::count_if(players.opponent.hand, &Card::IsMelded) > BotMaxStartMeld());
}

int Dealer::BotMaxStartMeld() const {
    return std::max(0, session.GetRCInt("RCG_Bot_Max_Meld_Start", 0));
}

void Dealer::DealAnimationEnded() {
    for (const Seat seat : bothSeats) players[seat].FindMatches();
    playedCards.push_back(deck.DealCard());
    ShowStockSize();
    UpdateCardOnTable();
    table.BlockInteractions(false);

    state = RoundState::UpcardOffer;
    roundSnapshots.roundStart = TakeSnapshot();
    table.ArrangeCardsAnimation(players.user.hand, Seat::User, Then(&Dealer::CallPlayerPlaysWithDelay));
    table.ArrangeCardsAnimation(players.opponent.hand, Seat::Opponent, nullptr);
}

CardPtr Dealer::LastPlayedCard() const {
    return playedCards.empty() ? nullptr : playedCards.back();
}

std::function<void()> Dealer::Then(void (Dealer::*step)()) {
    return Guarded([this, step] { (this->*step)(); });
}

void Dealer::SetFirstPlayer(Seat seat) {
    firstPlayer = seat;
    table.SetFirstPlayerToken(seat);
}

void Dealer::GiveTurnTo(Seat seat) {
    currentPlayer = seat;
    table.UpdatePlayerPlaying(seat);
}

void Dealer::UpdateCardOnTable() {
    table.PlayCardOnTable(LastPlayedCard());
}

void Dealer::ShowStockSize() {
    table.RemainingCardsInDeck(deck.StockSize(), true);
}

void Dealer::ShowTotals() {
    const auto [user, opponent] = scores.ReturnLastScore().overallScores;
    table.UpdateScores(user, opponent);
}
