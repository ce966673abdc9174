/*
 * Plays turns on a table continued from a prepared hand and checks prompts, drags and taps, the
 * layout of the cards, their pooled views and the count of aborted games. Continue sets the
 * position, scripts or the driver act as the user, and AwaitTurn lets the opponent and the
 * animations finish before the user's next move is checked. Remote settings go in before Continue,
 * so that the table starts with them.
 */
#include "foundation/states/main_states.h"
#include "platform/scene/screen.h"
#include "platform/widgets/pointer.h"
#include "platform/widgets/stage.h"
#include "player/user_data.h"
#include "table/cards/ui_card.h"
#include "table/hands/ui_player.h"
#include "table/piles/ui_piles.h"
#include "table/table_positions.h"

namespace {

using State = UIManager::State;

class TurnTest : public TableOnDeviceTest {};
INSTANTIATE_TEST_SUITE_P(, TurnTest, BothDevices, DeviceName);

TEST_P(TurnTest, ATurnIsPlayedByTaps) {
    Continue(Drawing);
    // The sevens and 9H 10H JH are melded, which leaves A + 3 + 4 + K = 1 + 3 + 4 + 10 = 18.
    Run("expect Prompt draw from either pile\n expect Deadwood 18\n absent Pass\n absent Reshuffle");
    Shot("draw");
    Run("tap Stock");
    AwaitTurn();
    // The stock gave QH, which extends the heart run. Without KD the deadwood would be 1 + 3 + 4 =
    // 8, low enough to knock.
    Run("expect Prompt Knock");
    Shot("knock");
    Run("tap Hand/KD\n wait 1.5\n expect Prompt Opponent’s turn");
    Shot("opponent");
    AwaitTurn();
    EXPECT_EQ(UsersHand(), "AC 3D 4S 7D 7C 7S 9H 10H JH QH");
}

TEST_P(TurnTest, ADragCountsOnlyWhereTheCardBelongs) {
    Continue(Drawing);
    Run("drag Stock DiscardPile\n drag DiscardPile OpponentHand\n wait 0.5");
    // Neither drag is a draw, so the user still has to take a card, and the stock's button must be
    // back in its place.
    EXPECT_EQ(Table().ui_State(), State::getCard);
    EXPECT_EQ(Table().deckButton->GetObject().Position(), Table().deckRect->Position());

    Run("drag DiscardPile Hand");
    AwaitTurn();
    Shot("taken");
    // A card just taken from the discard pile may not go back in the same turn.
    EXPECT_FALSE(ViewOf("2H").button->IsInteractable());
    Run("drag Hand/AC Hand/JH\n wait 0.5");
    driver.DragBetween(ViewOf("2H").GetObject().Position() - Vec2{50, 0}, Table().DiscardPlace().position);
    Wait(0.5);
    // Moving a card within the hand and dragging the barred 2H to the pile both leave the discard
    // still to be made.
    EXPECT_EQ(Table().ui_State(), State::throwCard);
    CheckCardsOnScreen(Table());

    Run("drag Hand/KD DiscardPile\n wait 0.5");
    EXPECT_EQ(NotationOf(*Table().cardsOnTable->ShownCard()), "KD");
}

TEST_P(TurnTest, AfterTwoPassesOnlyTheStockIsOffered) {
    // The opponent's hand can't meld the 2H, so with this setting it is sure to pass too.
    Run(PlainOpponent);
    Continue(Upcard);
    Shot("upcard");
    Run("tap Pass\n until OpponentPassed\n wait 0.3");
    Shot("passed");
    AwaitTurn();
    Run("absent OpponentPassed\n expect Prompt face-down");
    EXPECT_FALSE(Table().cardOnTableButton->button->IsInteractable());

    Run("tap Felt\n wait 0.15");
    EXPECT_LT(Table().deckButton->highlight->Alpha(), 0.8);
    EXPECT_EQ(Table().cardOnTableButton->highlight->Alpha(), 0);
}

TEST_P(TurnTest, InDoubleTapModeATapOnlyLiftsTheCard) {
    Continue(Drawing);
    // Set only after the table is up, so card views that already exist must take up the change.
    SetDoubleTapOption(true);
    Run("tap Stock");
    AwaitTurn();

    Run("tap Hand/QH\n until Discard");  // its view was in the pool when the option changed
    EXPECT_TRUE(ViewOf("QH").IsSelected());
    Run("tap Hand/KD\n wait 0.5");
    Shot("lifted");
    EXPECT_FALSE(ViewOf("QH").IsSelected());
    // A tap on the lifted card lowers it, the next lifts it again, and a tap on the felt lowers
    // it; none of them discards.
    Run("tap Hand/KD\n absent Discard\n tap Hand/KD\n tap Felt\n absent Discard");
    EXPECT_EQ(Table().ui_State(), State::throwCard);

    Run("tap Hand/KD\n wait 0.3");
    driver.TapAt(Table().DiscardPlace().position);
    EXPECT_EQ(UsersHand(), "AC 3D 4S 7D 7C 7S 9H 10H JH QH");
}

TEST_P(TurnTest, EveryIndexOfAnExtremeHandShows) {
    // Each hand has eleven cards, as after a draw: one without melds, one melded throughout as 3 +
    // 4 + 4, and one with a run of ten and a loose king.
    const std::pair<const char*, const char*> hands[]{
        {"unmatched", "AC 3D 5S 7H 9C JD KS 2H 4C 10D 10H"},
        {"melded", "AC AD AS 5H 6H 7H 8H 10C 10D 10S 10H"},
        {"run", "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S KH"},
    };
    for (const auto& [name, cards] : hands) {
        Continue({.user = cards});
        Shot(name);
        for (const auto& view : Table().uiPlayers.user->playerCards) {
            Object& card = view->GetObject();
            const Rect area = card.WorldRect();
            // The part of the card within the screen equals the whole card only if nothing sticks
            // out.
            EXPECT_EQ(area.Intersection(Screen::Bounds()), area) << card.Name();
            const Vec2 indexEdge = card.ToWorld()(card.LocalRect().PointAt({0.32, 0.8}));
            // The point is set in the card's own space and then mapped, so it holds for a tilted
            // card too. If a neighbour covered the index, that card would be hit first.
            EXPECT_EQ(Pointer::HitTest(indexEdge).front().object->Name(), card.Name());
        }
        driver.Quit();
    }
}

TEST_F(TableTest, AGameIsContinuedInEveryState) {
    PreparedGame opponentToMove = Drawing;
    opponentToMove.toMove = Seat::Opponent;
    // The eleventh card means that a discard is due, and the flag marks the 2H as taken from the
    // pile, so it must stay barred after continuing.
    const PreparedGame discarding{.user = Drawing.user + " 2H", .tookDiscard = true};
    for (const auto& [game, state] : {std::pair{Upcard, State::pass},
                                      {Drawing, State::getCard},
                                      {opponentToMove, State::getCard},
                                      {discarding, State::throwCard}}) {
        Continue(game);
        AwaitTurn();
        EXPECT_EQ(Table().ui_State(), state);
        if (game.tookDiscard) EXPECT_FALSE(ViewOf("2H").button->IsInteractable());
        driver.Quit();
    }
}

TEST_F(TableTest, NothingMovesWhileTheTableWaits) {
    Run("service ads down");
    Continue(Drawing);
    Wait(2);
    // This draw uses up the changes so far; a null from the one after three more seconds means
    // that nothing needed painting in between.
    Stage::Draw();
    Wait(3);
    EXPECT_EQ(Stage::Draw(), nullptr);
}

TEST_F(TableTest, TheOpponentsFanDoesNotBetrayItsMelds) {
    Continue({.user = Drawing.user, .opponent = "2C 3C 4C 5C 6C 8S 8D 8H KS QD"});
    const auto& views = Table().uiPlayers.opponent->playerCards;
    const auto step = [&](int i) {
        return views[i + 1]->GetObject().Position().x - views[i]->GetObject().Position().x;
    };
    // The gap within the club run (cards 0 and 1) must equal the gap between the loose KS and QD
    // (cards 8 and 9), or the spacing would give the melds away.
    EXPECT_NEAR(step(0), step(8), 0.01);
}

TEST_F(TableTest, AViewFromThePoolBearsNoOldMarks) {
    Continue(Drawing);
    UICardButton& view = *Table().uiPlayers.user->playerCardsPool.front();
    view.ColorCard(Color::Black());
    view.Outline(true);
    Tap("Stock");
    // Makes sure that the drawn card got the very view marked above; with another view the checks
    // below would prove nothing.
    ASSERT_EQ(&ViewOf("QH"), &view);
    EXPECT_EQ(view.cardImageAB->imgReference()->GetColor(), Color::White());
    EXPECT_FALSE(view.IsOutlined());
}

TEST_F(TableTest, CardsThatTheOpponentsReshuffleHidesStopFlying) {
    // At three seconds a move, the cards would still be in flight when the check comes after one.
    Run(R"(config RCG_Animation_Variables {"reshuffleCardsAnimation_MoveCardDuration": 3})");
    Continue(Upcard);
    Run("tap Reshuffle\n wait 1\n absent OpponentHand");
    for (const auto& view : Table().uiPlayers.opponent->playerCardsPool) EXPECT_FALSE(view->IsAnimating());
}

TEST_F(TableTest, ACardThatTheOpponentDrewUnseenCountsAsUnmelded) {
    Run(PlainOpponent);
    Continue(Drawing);
    Tap("Stock");
    AwaitTurn();
    Tap("Hand/AC");
    AwaitTurn();
    // The rest needs a card drawn unseen. The opponent can't meld the AC, so it should have turned
    // to the stock.
    ASSERT_EQ(TheDealer().playersMoves().back().getCardFrom, CardSource::Stock);

    UIPlayer& opponent = *Table().uiPlayers.opponent;
    // A view without a card stands for the one the user hasn't seen.
    const auto unseen = std::ranges::find_if(opponent.playerCards, [](const auto& view) { return !view->card(); });
    ASSERT_NE(unseen, opponent.playerCards.end());
    EXPECT_FALSE((*unseen)->IsMelded());
    (*unseen)->CheckToHideMeldColor();
    // Runs the meld colouring over the view that has no card; the wait lets the movement play out.
    opponent.MoveAllCardsTowardsGhosts(nullptr, /*showMeldColor=*/true);
    Wait(2);
}

TEST_F(TableTest, RemoteConfigSetsTheTimings) {
    Run(R"(config RCG_Animation_Variables {"moveCardDuration": 2})");
    Continue(Drawing);
    // With a move of two seconds the card is still on its way at 1.9 and has landed by 2.4.
    Run("tap Stock\n wait 1.9");
    EXPECT_FALSE(Table().AwaitsMove());
    Wait(0.5);
    EXPECT_TRUE(Table().AwaitsMove());
}

TEST_F(TableTest, HomeReportsAnAbortOnlyWhileTheGameIsOn) {
    const auto aborts = [] {
        return Norvik::UserData::userStats().GetUserStatistic(Norvik::UserGameStatisticType::GamesAborted).value;
    };
    Continue(Drawing);
    Run("tap TopBar/Menu\n tap MenuHome\n until Home");
    EXPECT_EQ(aborts(), 1);

    // With 110 points the game is already over, so leaving it must keep the count at 1.
    Continue({.user = Drawing.user, .state = RoundState::RoundOver, .totals = {20, 110}});
    ASSERT_TRUE(TheDealer().HasGameEnded());
    Run("tap TopBar/Menu\n tap MenuHome\n until Home");
    EXPECT_EQ(aborts(), 1);

    // The spades form one run of ten, so discarding KH is gin, and from 99 a single point reaches
    // 100.
    Continue({.user = "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S KH", .totals = {99, 0}});
    Run("tap Gin\n tap TopBar/Menu\n tap MenuHome\n until Home");
    EXPECT_EQ(aborts(), 1) << "the game was decided, though not yet announced";
}

}  // namespace
