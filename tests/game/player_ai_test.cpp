#include "game/match_fixture.h"

namespace {

class OpponentTest : public MatchTest {
protected:
    /// The opponent's move from that position.
    const Move& Play(PreparedGame position) {
        position.opener = position.toMove = Seat::Opponent;
        Continue(position);
        return LastMove();
    }

    bool Knocks(PreparedGame position) { return Play(std::move(position)).thrownCard == nullptr; }
};

TEST_F(OpponentTest, TakesADiscardForAMeldOrBecauseItIsMuchSmaller) {
    const char* hand = "5H 6H 9D 9C AS 2S 3S KD QC JH";
    const struct {
        const char* top;
        int turn;
        int fullTreeChance;
        bool takes;
    } cases[] = {
        {"7H", 0, 0, true},     {"9S", 0, 0, true},   {"4S", 0, 0, true},
        {"2C", 0, 0, false},    {"8S", 0, 100, true}, {"10S", 4, 100, true},
        {"10S", 3, 100, false}, {"QS", 8, 100, true}, {"KS", 20, 100, false},
    };
    for (const auto& [top, turn, chance, takes] : cases) {
        session.aiChance = {chance};
        const Move& move = Play({.opponent = hand, .pile = top, .turn = turn});
        EXPECT_EQ(move.getCardFrom == CardSource::DiscardPile, takes) << top << " in turn " << turn;
    }
}

TEST_F(OpponentTest, AnyLevelAndAMissingChanceTableAreUsable) {
    const struct {
        std::vector<int> chances;
        int level;
        bool playsFullTree;
    } cases[] = {{{0, 100}, -1, false}, {{0, 100}, 9, true}, {{}, 4, true}};

    for (const auto& [chances, level, playsFullTree] : cases) {
        session.aiChance = chances;
        session.level = level;
        EXPECT_EQ(Play({.opponent = otherJunk, .pile = "AD"}).getCardFrom == CardSource::DiscardPile, playsFullTree);
    }
}

TEST_F(OpponentTest, ChoosesItsDiscard) {
    session.aiChance = {0};
    const struct {
        const char* hand;
        const char* drawn;
        const char* thrown;
    } cases[] = {
        {"AS 2S 3S 4D 4H 4C 6D 6H KD KH", "10C", "10C"},  // stranded, and not much smaller than the kings
        {"AS 2S 3S 4D 4H 4C 6D 6H KD KH", "8C", "KH"},    // much smaller: the last of equal kings goes
        {"AS 2S 3S 4D 4H 4C 6D 6H KD KH", "QH", "KD"},    // the king with fewer neighbours
        {"AS 2S 3S 4D 4H 4C 9C 10C JC QC", "4S", "QC"},   // too early to knock, so a melded card
    };
    for (const auto& [hand, drawn, thrown] : cases) {
        const Move& move = Play({.opponent = hand, .pile = "8S", .stock = drawn});
        EXPECT_EQ(NotationOf(*move.thrownCard), thrown) << hand << " " << drawn;
    }
    EXPECT_EQ(Opponent().maxScore, 51) << "its melds are found anew";
}

TEST_F(OpponentTest, KeepsBackWhatTheUserCollects) {
    session.aiChance = {0};
    Continue({.user = lowJunk, .opponent = "AS 2S 4S 4D 4H 4C 6D 6H KD KH", .pile = "JH", .stock = "2C"});
    TakeDiscard();
    Discard("9D");
    EXPECT_EQ(NotationOf(*LastMove().thrownCard), "KD");
}

TEST_F(OpponentTest, NeverThrowsTheCardItJustTook) {
    // An ace counts as smaller than an ace, and the later of two would be thrown.
    const Move& move = Play({.opponent = "AD 4D 4H 4C 9C 10C JC 7S 8S 9S", .pile = "AS"});
    EXPECT_EQ(move.getCardFrom, CardSource::DiscardPile);
    EXPECT_EQ(NotationOf(*move.thrownCard), "AD");
}

TEST_F(OpponentTest, KnocksOnlyAfterItsEarliestTurnAndWithCare) {
    const auto position = [](const char* lastCard, int turn) {
        return PreparedGame{.opponent = std::string("4D 4H 4C 9C 10C JC 7S 8S 9S ") + lastCard,
                            .pile = "KD",
                            .stock = "KH",
                            .turn = turn};
    };
    for (int trial = 0; trial < 8; ++trial) {
        EXPECT_FALSE(Knocks(position("4S", 5)));
        EXPECT_TRUE(Knocks(position("4S", 9)));
    }
    EXPECT_EQ(table->showdown.knocker, Seat::Opponent);
    EXPECT_EQ(LastScore().bonusType.opponent, BonusType::gin);

    EXPECT_TRUE(Knocks(position("2H", 9)));
    EXPECT_FALSE(Knocks(position("AH", 9))) << "the full tree plays on for gin";
    session.aiChance = {0};
    EXPECT_TRUE(Knocks(position("AH", 9)));
}

using HintTest = MatchTest;

TEST_F(HintTest, AdvisesThePileOnlyWhileItMayBeTaken) {
    Continue({.user = "KD KH 3C 3S 5D 5H 7C 7S 9D 9H",
              .opponent = otherJunk,
              .pile = "KS",
              .state = RoundState::UpcardOffer});
    EXPECT_TRUE(User().PassOrGetTableCardHint());
    Pass();
    EXPECT_FALSE(User().GetDeckOrTableCardHint());

    Continue({.user = lowJunk, .pile = "9S"});
    EXPECT_TRUE(User().GetDeckOrTableCardHint());
    Continue({.user = lowJunk, .pile = "KS"});
    EXPECT_FALSE(User().GetDeckOrTableCardHint());
}

TEST_F(HintTest, AdvisesALegalDiscardOrGin) {
    const std::string melds = "AD 2D 3D 7H 7C 7S JC QC KC ";
    const struct {
        std::string hand;
        bool tookDiscard;
        std::string advice;
    } cases[] = {
        {melds + "5H KS", false, "KS"},    {melds + "5H KS", true, "5H"},     {melds + "4D 9S", true, "AD"},
        {melds + "4D KS", false, "knock"}, {melds + "4D 5D", false, "knock"},
    };
    for (const auto& [hand, tookDiscard, advice] : cases) {
        Continue({.user = hand, .tookDiscard = tookDiscard});
        const CardPtr card = User().ChooseCardToThrowHint();
        EXPECT_EQ(card ? NotationOf(*card) : "knock", advice) << hand;
    }
}

}  // namespace
