#include "platform/core/random.h"
#include "session/power_ups/cheat_button_cost_marker.h"
#include "table/cards/ui_card.h"
#include "table/table_positions.h"

namespace {

using State = UIManager::State;

class PowerUpsTest : public TableOnDeviceTest {
protected:
    void Play(const std::string& control) {
        Tap(control);
        AwaitTurn();
    }
};
INSTANTIATE_TEST_SUITE_P(, PowerUpsTest, BothDevices, DeviceName);

TEST_P(PowerUpsTest, UndoPutsADrawnCardBack) {
    for (const char* pile : {"Stock", "DiscardPile"}) {
        Continue(Drawing);
        const std::string hand = UsersHand();
        Play(pile);
        Play("Undo");
        EXPECT_EQ(Table().ui_State(), State::getCard);
        EXPECT_EQ(UsersHand(), hand);
        EXPECT_FALSE(Table().undoMoveBtn->IsInteractable());
        driver.Quit();
    }
}

TEST_P(PowerUpsTest, UndoTakesBackTheOpponentsTurnWithoutShowingItsDraw) {
    Run(PlainOpponent);
    Continue(Drawing);
    Play("Stock");
    Play("Hand/AC");
    const Move opponents = TheDealer().playersMoves().back();
    ASSERT_EQ(opponents.getCardFrom, CardSource::Stock);
    ASSERT_NE(opponents.thrownCard, opponents.deckCard);

    Tap("Undo");
    ASSERT_TRUE(WaitFor([&] {
        EXPECT_NE(Table().cardsOnTable->ShownCard(), opponents.deckCard);
        return Table().AwaitsMove();
    }));
    EXPECT_EQ(Table().ui_State(), State::throwCard);
    Run("until Hand/AC 0");

    Play("Undo");
    Run("absent Hand/QH");
}

TEST_P(PowerUpsTest, ThePileShowsWhatItHoldsAfterAnUndoOrADraw) {
    const auto expectPile = [](const char* top, const char* beneath) {
        const auto notation = [](const UICard& card) { return card.ShownCard() ? NotationOf(*card.ShownCard()) : ""; };
        EXPECT_EQ(notation(*Table().cardsOnTable), top);
        EXPECT_EQ(notation(*Table().discardPileSecondCard), beneath);
        EXPECT_EQ(Table().discardPileSecondCard->IsShowingCard(), *beneath != 0);
    };
    Run(PlainOpponent);
    Continue(Drawing);
    Play("Stock");
    Play("Hand/AC");
    Play("Undo");  // the opponent's turn, and the discard
    expectPile("2H", "5C");
    Shot("pile-after-undo");
    Play("Undo");
    Play("DiscardPile");
    expectPile("5C", "");
    Shot("pile-after-draw");
}

TEST_P(PowerUpsTest, WithGemsOffNoPriceIsShown) {
    for (const bool gems : {true, false}) {
        Run(gems ? "config RCNV_GEMS_ENABLED true" : "config RCNV_GEMS_ENABLED false");
        Continue(Drawing);
        const auto markers = Table().GetObject().GetAllInChildren<Norvik::CheatButtonCostMarker>();
        ASSERT_FALSE(markers.empty());
        if (!gems) Shot("power-ups-without-gems");
        EXPECT_EQ(std::ranges::any_of(markers, [](const auto& marker) { return marker->gemCost->IsActiveSelf(); }),
                  gems);
        driver.Quit();
    }
}

TEST_P(PowerUpsTest, UndoReturnsACardThatTheOpponentTookFromThePile) {
    Continue({.user = Drawing.user, .opponent = "KS KH QD JC 10S 9D 8C QC 8S 10D", .pile = "2H"});
    Play("DiscardPile");
    Play("Hand/KD");
    ASSERT_EQ(TheDealer().playersMoves().back().getCardFrom, CardSource::DiscardPile);
    Play("Undo");
    EXPECT_TRUE(ViewOf("KD").button->IsInteractable());
    EXPECT_FALSE(ViewOf("2H").button->IsInteractable());
}

TEST_P(PowerUpsTest, ALiftedCardCannotBePlayedAfterAnUndo) {
    Continue(Drawing);
    SetDoubleTapOption(true);
    Play("Stock");
    Tap("Hand/KD");
    Play("Undo");
    Run("absent Discard");
    EXPECT_FALSE(ViewOf("KD").IsSelected());

    Table().PlaySelectedCard();
    Table().OnClickCard(ViewOf("KD").card());
    EXPECT_EQ(TheDealer().ReturnPlayer(Seat::User).hand.size(), 10);
}

TEST_P(PowerUpsTest, AHintIsPaidOnceAndFollowsTheTurn) {
    Continue({.user = "AC 3D KD QS 7D 7C 5S 9H 10H JH", .opponent = "2C 4D 6S 8D 10S QD KH AS 3H 5C", .pile = "7S"});
    Run("expect GemCount 50\n tap Hint\n wait 0.5\n expect Prompt take the face-up card");
    Shot("hint-pile");
    EXPECT_TRUE(Table().tableCardOutline->IsActive());
    EXPECT_FALSE(Table().hintButton->IsInteractable());

    Play("DiscardPile");
    Shot("hint-card");
    Run("expect GemCount 49");
    EXPECT_FALSE(Table().tableCardOutline->IsActive());
    const auto& views = Table().uiPlayers.user->playerCards;
    const auto marked = std::ranges::find_if(views, [](const auto& view) { return view->IsOutlined(); });
    ASSERT_NE(marked, views.end());

    const Ref<UICardButton> view = *marked;
    Play("Hand/" + view->GetObject().Name());
    EXPECT_FALSE(view->IsOutlined());
    EXPECT_TRUE(Table().hintButton->IsInteractable());
}

TEST_P(PowerUpsTest, TheHintToEndTheRoundMarksTheButtonThatIsShown) {
    Continue({.user = "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S KH"});
    Run("tap Hint\n until KnockHint\n wait 0.5");
    Shot("hint-gin");
    EXPECT_EQ(Sight::Find("KnockHint").at(0).area, Table().ginButton->GetObject().WorldRect());
}

TEST_P(PowerUpsTest, MovesPagesThroughTheRound) {
    Run(PlainOpponent);
    Continue(Upcard);
    Play("Pass");
    Play("Stock");
    Play("Hand/KD");
    Run("tap Moves\n wait 0.5\n expect Pages 4/4\n expect Summary Your opponent");
    Shot("moves");
    Run("tap Previous\n expect Summary You drew\n until FromStock 0\n until ToPile 0\n absent FromPile");
    Shot("moves-user");
    Run("tap Previous\n tap Previous\n expect Pages 1/4\n expect Summary You passed.\n absent ToPile");
    EXPECT_FALSE(Object::FindInScene("History/Previous")->Get<Button>()->IsInteractable());
    Run("tap History/Close\n tap Moves\n wait 0.5\n expect Pages 4/4\n expect GemCount 49");
}

TEST_P(PowerUpsTest, ReshuffleDealsAgainUntilTheUserHasMoved) {
    Continue(Upcard);
    const std::string hand = UsersHand();
    Play("Reshuffle");
    EXPECT_NE(UsersHand(), hand);
    Run("expect StockCount 31\n tap Pass");
    AwaitTurn();
    Run("absent Reshuffle");
}

TEST_P(PowerUpsTest, RestartDealsTheSameRoundAgain) {
    Continue(Upcard);
    const std::string hand = UsersHand();
    Play("DiscardPile");
    Play("Hand/KD");
    Run("tap Restart\n tap RestartRound\n wait 1");
    AwaitTurn();
    EXPECT_EQ(UsersHand(), hand);
    EXPECT_EQ(Table().ui_State(), State::pass);
}

// The driver's check of the cards after each move is what this test relies on.
TEST_F(TableTest, TheCardsStayTheEnginesThroughAnyMixOfMovesAndUndos) {
    Continue(Upcard);
    Norvik::NorvikAdapter::instance().AddGems(500, Norvik::NV_GemReceiveReason::Offered);
    for (int move = 0; move < 40 && TheDealer().State() != RoundState::RoundOver; ++move) {
        std::vector<Ref<Button>> controls = Table().GetObject().Find("Piles")->GetAllInChildren<Button>();
        controls.push_back(Table().passButton);
        controls.push_back(Table().undoMoveBtn);
        for (const auto& view : Table().uiPlayers.user->playerCards | std::views::take(2))
            controls.push_back(view->button);
        std::erase_if(controls,
                      [](const auto& control) { return !control->IsRunning() || !control->IsInteractable(); });

        driver.Tap(Random::Pick(controls)->GetObject());
        ASSERT_TRUE(WaitFor([] { return Table().AwaitsMove() || TheDealer().State() == RoundState::RoundOver; }));
    }
}

}  // namespace
