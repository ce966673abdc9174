#pragma once

#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "drive/prepared_game.h"
#include "game/card_notation.h"
#include "game/game.h"
#include "game/headless_table.h"
#include "game/recording_session.h"
#include "platform/core/random.h"
#include "platform/io/files.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

/// A match with no screen, in which the test plays the user.
class MatchTest : public RuntimeTest {
protected:
    using State = HeadlessTable::State;
    using Screen = HeadlessTable::Screen;

    MatchTest() {
        Random::Seed(1);
        Files::SetDurableWrites(false);
        session.folder = folder.Root();
    }

    /// Long frames, since nothing has to look smooth.
    void StepOnce() override { Runtime::Step(0.25); }

    /// Leaves the table, if one is open, and sets a new one up.
    void Open(bool asContinue) {
        game.reset();
        table = std::make_unique<HeadlessTable>();
        session.isContinue = asContinue;
        game = std::make_unique<Game>(*table, session, GameplayType::GT_VsRobot);
        TheDealer().Start();
        Step();
    }

    void StartNewGame() {
        Open(false);
        Settle();
    }

    void Continue() {
        Open(true);
        Settle();
    }

    void Continue(const PreparedGame& prepared) {
        prepared.SaveIn(session.folder);
        session.isPending = true;
        Continue();
    }

    /// Lets time pass until the user has something to do.
    void Settle() {
        for (int frame = 0; !table->AwaitsMove() && table->screen == Screen::None; ++frame) {
            if (frame == 100) throw std::runtime_error("The match has stalled");
            Step();
        }
    }

    void Draw() { Do(&Dealer::DealCardToPlayer); }
    void TakeDiscard() { Do(&Dealer::GivePlayedCardToPlayer); }
    void Pass() { Do(&Dealer::PlayerPassed); }
    void Undo() { Do(&Game::UndoMove); }

    void Discard(const CardPtr& card) {
        table->choose(CardPtr(card));
        Settle();
    }

    void Discard(std::string_view notation) { Discard(InHand(notation)); }

    void Knock() {
        TheDealer().ResolveTrick(Seat::User);
        Settle();
    }

    void Do(void (Dealer::*move)()) {
        (TheDealer().*move)();
        Settle();
    }

    void Do(void (Game::*request)()) {
        (*game.*request)();
        Settle();
    }

    Dealer& TheDealer() { return game->dealer; }
    Player& User() { return TheDealer().ReturnPlayer(Seat::User); }
    Player& Opponent() { return TheDealer().ReturnPlayer(Seat::Opponent); }
    const Move& LastMove() { return TheDealer().playersMoves().back(); }
    PlayerScore LastScore() { return TheDealer().scoreCalculator().ReturnLastScore(); }
    std::string SavedText() { return Files::Read(game->SavedGamePath()); }

    CardPtr InHand(std::string_view notation) {
        for (const CardPtr& card : User().hand) {
            if (NotationOf(*card) == notation) return card;
        }
        throw std::invalid_argument(fmt::format("The user does not hold {}", notation));
    }

    /// Where every card lies, and whose turn it is.
    std::string Position() {
        const GameSnapshot now = TheDealer().TakeSnapshot();
        return fmt::format("{} | {} | {} | {} | {}, {} opens, {} to move, {} moves, turn {}, both passed {}",
                           NotationOf(now.hands.user), NotationOf(now.hands.opponent), NotationOf(now.playedCards),
                           NotationOf(now.deck.remainingCards()), NameOf(now.state), NameOf(now.firstPlayer),
                           NameOf(now.currentPlayer), now.playersMoves, now.turn, now.bothPlayersPassed);
    }

    TemporaryFolder folder;
    RecordingSession session;
    std::unique_ptr<HeadlessTable> table;
    std::unique_ptr<Game> game;
};

/// Ten cards that meld nothing, and have no use for a king.
inline constexpr const char* lowJunk = "AD AH 3C 3S 5D 5H 7C 7S 9D 9H";
/// Another such hand, with none of those cards.
inline constexpr const char* otherJunk = "2C 2S 4D 4H 6C 6S 8D 8H 10C 10S";
