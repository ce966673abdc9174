#pragma once

#include "drive/table_check.h"
#include "game/card_notation.h"
#include "game/game.h"
#include "session/online/online_multiplayer_controller.h"
#include "session/online/playing_state.h"
#include "session/session_test.h"
#include "table/ui_manager.h"
#include "ui/windows/abstract_showable.h"

namespace Norvik {

/// The real app, on its way into an online game.
class OnlineTest : public SessionTest {
protected:
    using Side = Multiplayer_CurrentPlayer;

    static constexpr int Fee = 4;
    static constexpr int Prize = 20;
    static constexpr int TurnSeconds = 12;

    /// Holds from the next start. A search takes three seconds, and a connection may be lost for four.
    void Configure(double opponentDelay = 0.2) {
        Config("RCNV_ONLINE_MULTIPLAYER_CONFIG", ToText(Json{{"OpponentReactionDelay", {opponentDelay, opponentDelay}},
                                                             {"MatchmakingDuration", {3, 3}},
                                                             {"PlayerDisconnectedTimeout", 4},
                                                             {"TurnDuration", TurnSeconds}}));
    }

    void SetUp() override { Configure(); }

    void OpenIntro() {
        Until("PlayOnline");
        Wait(1);
        gemsBefore = Gems();
        Tap("PlayOnline");
    }

    void Search() {
        OpenIntro();
        Run("tap FindOpponent\nuntil Matchmaking");
    }

    void AwaitOpponent() {
        ASSERT_TRUE(WaitFor([] { return Mode().OpponentProfile().has_value(); }));
    }

    void BeginPlay() {
        Search();
        Until("PlayerTimer");
    }

    void AwaitUsersTurn() {
        ASSERT_TRUE(WaitFor([] { return CurrentTable()->AwaitsMove(); }));
        Wait(0.5);
    }

    /// Passes, or draws and discards, unless it is the opponent's turn already.
    void HandTurnOver() {
        if (Mode().SideToMove() == Side::Opponent) return;
        AwaitUsersTurn();
        if (OnScreen("Pass")) {
            Tap("Pass");
        } else {
            Tap("Stock");
            AwaitUsersTurn();
            Dealer& dealer = Game::Manager().dealer;
            Run("drag Hand/" + NotationOf(*dealer.ReturnPlayer(Seat::User).hand.front()) + " DiscardPile");
        }
        ASSERT_TRUE(WaitFor([] { return Mode().SideToMove() == Side::Opponent; }));
    }

    /// Home is reached, and nothing of the game is left: no state, no window, nothing to continue.
    void ExpectOver(int gemsGained) {
        Until("PlayOnline");
        Wait(6);  // longer than a forgotten time-out would take
        EXPECT_EQ(Gems() - gemsBefore, gemsGained);
        EXPECT_FALSE(Mode().IsActive());
        EXPECT_TRUE(NV_AbstractShowable::activeWindows->empty());
        EXPECT_FALSE(NorvikAdapter::GameModeHasPendingState(Online));
        EXPECT_EQ(NorvikAdapter::GetFirstGameModeInProgress(), -1);
    }

    static NV_OnlineMultiplayerController& Mode() { return NV_OnlineMultiplayerController::instance(); }
    static OnlineMultiplayerPlayingState& Playing() {
        return *Mode().CurrentState().As<OnlineMultiplayerPlayingState>();
    }

    int gemsBefore = 0;
};

}  // namespace Norvik
