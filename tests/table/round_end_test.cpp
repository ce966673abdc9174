#include "platform/core/strings.h"
#include "player/user_data.h"
#include "table/hands/ui_player.h"
#include "table/melds/ui_melds_screen.h"
#include "table/round_end_fixture.h"

namespace {

class RoundEndTest : public RoundEndFixture {
protected:
    void AwaitVerdict(const std::string& shot, const std::string& outcome) {
        ASSERT_TRUE(WaitFor([] { return Table().meldsScreen->sides.user->deadwood->GetText() != "-"; }));
        Wait(1.2);
        Shot("melds-" + shot);
        driver.Expect("Verdict/Outcome", outcome);
        for (const Seat seat : bothSeats) ExpectCardsInPanel(seat);
    }

    static std::vector<Ref<UICardButton>> CardsOf(Seat seat) {
        auto views = Table().uiPlayers[seat]->handParent->GetAllInChildren<UICardButton>();
        std::erase_if(views, [](const auto& view) { return !view->IsRunning(); });
        return views;
    }

    /// In drawing order; an outlined card has a star.
    static std::string Layout(Seat seat) {
        return Join(CardsOf(seat), " ",
                    [](const auto& view) { return view->GetObject().Name() + (view->IsOutlined() ? "*" : ""); });
    }

    static void ExpectCardsInPanel(Seat seat) {
        const Rect panel = Table().meldsScreen->sides[seat]->GetObject().WorldRect();
        for (const auto& view : CardsOf(seat)) {
            const Rect card = view->GetObject().WorldRect();
            EXPECT_TRUE(panel.Contains(card.min) && panel.Contains(card.max)) << view->GetObject().Name();
            EXPECT_FALSE(view->IsFlippedDown());
        }
    }

    /// The driver checks the cards of the new deal.
    void PlayOn() {
        Run("until EndOfRound\n wait 0.5\n absent Melds\n tap EndOfRound/Continue");
        AwaitTurn();
    }
};
INSTANTIATE_TEST_SUITE_P(, RoundEndTest, BothDevices, DeviceName);

TEST_P(RoundEndTest, AKnockWithLayOffs) {
    Continue(KnockWithLayOffs());
    Run("tap Knock\n until UserMelds/Total\n absent OpponentMelds/Total");
    AwaitVerdict("knock", "12 for you");
    Run("expect UserMelds/Heading You knocked\n expect UserMelds/Total 8\n expect OpponentMelds/Total 20\n"
        "expect OpponentMelds/LaidOff 2 laid off\n expect Sum 20 − 8 =\n expect UserScore 42\n absent Stock");
    EXPECT_EQ(Layout(Seat::User), "JC QC KC AD 2D 3D 4D* 5D* 7H 7C 7S 8H");
    EXPECT_EQ(Layout(Seat::Opponent), "4S 5S 6S 9D 9H 9C QH KH");

    Await("WinAnimation", "round-won", 1.2);
    Run("expect WinAnimation/Title Round won!");
    Await("EndOfRound", "end-of-round");
    Run("expect UserScore 54\n expect EndOfRound/Title Round 2");
    ExpectLine("Deadwood", "Deadwood", {8, 20});
    ExpectLine("Bonus", "Bonus", {0, 0});
    ExpectLine("Total", "Total", {54, 27});
    EXPECT_EQ(CardsOf(Seat::Opponent).size(), 10);
    EXPECT_FALSE(Contains(Layout(Seat::Opponent), "*"));
    PlayOn();
}

TEST_P(RoundEndTest, GinWithARunOfTen) {
    Continue({.user = "AS 2S 3S 4S 5S 6S 7S 8S 9S 10S KH", .opponent = "AH 3D 5C 7H 9D JS QH KC 2C 4H"});
    Tap("Gin");
    AwaitVerdict("gin", "86 for you");
    Run("expect UserMelds/Total 0\n expect Sum 61 − 0 + 25 gin\n expect OpponentMelds No melds\n absent LaidOff");
    const auto& rows = Table().meldsScreen->sides.user->melds;
    EXPECT_EQ(rows[0]->GetObject().ChildCount(), 7);
    EXPECT_EQ(rows[1]->GetObject().ChildCount(), 3);
    EXPECT_FALSE(rows[2]->IsRunning());
    // The eighth card begins the line below, under the first.
    const Rect first = rows[0]->GetObject().WorldRect();
    const Rect second = rows[1]->GetObject().WorldRect();
    EXPECT_NEAR(second.min.x, first.min.x, 0.5);
    EXPECT_TRUE(second.min.y >= first.max.y || second.max.y <= first.min.y);

    Await("WinAnimation", "gin-won", 1.4);
    Run("expect WinAnimation/Message Gin bonus\n expect WinAnimation/Message +25\n until EndOfRound\n wait 0.5");
    ExpectLine("Difference", "Difference", {61, 0});
    ExpectLine("Bonus", "Gin bonus", {25, 0});
    ExpectLine("Round", "This round", {86, 0});
    PlayOn();
}

TEST_P(RoundEndTest, BigGin) {
    Continue({.user = UsersMelds + "4D 5D", .opponent = TheirMelds + "6D AH 2C 3C"});
    Tap("BigGin");
    AwaitVerdict("big-gin", "62 for you");
    EXPECT_EQ(CardsOf(Seat::User).size(), 11);
    Run("expect UserMelds/Heading You went big gin!\n until WinAnimation/Message\n expect WinAnimation/Message +50");
    PlayOn();
}

TEST_P(RoundEndTest, AnUndercutLosesTheRound) {
    Continue(Undercut());
    Tap("Knock");
    AwaitVerdict("undercut", "28 for your opponent");
    Run("expect Sum 8 − 5 + 25 undercut");
    Await("LoseAnimation", "round-lost", 1.4);
    Run("expect LoseAnimation/Title Round lost\n expect LoseAnimation/Message Not this time.");
    Await("EndOfRound", "end-of-round-undercut");
    ExpectLine("Bonus", "Undercut bonus", {0, 25});
    PlayOn();
}

TEST_P(RoundEndTest, TheOpponentKnocksAndTheUserUndercuts) {
    Run("config RCG_Min_Moves_Before_Knock 0\n config RCG_Random_Max_Additional_Moves_Before_Knock 0");
    Continue({.user = "AD 2D 3D JC QC KC 3S 7S 5H AH",
              .opponent = TheirMelds + "2H 3H 4H 2C",
              .pile = "KH",
              .stock = "KD",
              .toMove = Seat::Opponent});
    Run("until OpponentKnocked\n until OpponentMelds/Total\n absent UserMelds/Total\n absent OpponentKnocked");
    AwaitVerdict("opponent-knock", "27 for you");
    Run("expect OpponentMelds/Heading Opponent knocked\n expect UserMelds/LaidOff 4 laid off\n"
        "until WinAnimation/Message\n expect WinAnimation/Message Undercut bonus");
    PlayOn();
}

TEST_P(RoundEndTest, ManyLayOffsStillFit) {
    Continue({.user = "4D 5D 6D 4H 5H 6H JC QC KC AS KS", .opponent = "AD 2D 3D 7D 9C 10C 7H 8H 9S 3H"});
    Tap("Knock");
    AwaitVerdict("many-lay-offs", "8 for you");
    EXPECT_EQ(Layout(Seat::User), "4D 5D 6D 7D* 9C* 10C* JC QC KC 3H* 4H 5H 6H 7H* 8H* AS");
    PlayOn();
}

TEST_P(RoundEndTest, TheStockRunsDown) {
    Continue({.user = UsersMelds + "5H KS", .opponent = TheirMelds + "2H 3H 4H QS", .stockSize = 2});
    Run("tap Hand/KS\n until Verdict\n expect Verdict The stock has run out");
    Await("UserMelds/Total", "melds-run-down-early", 0.45);
    AwaitVerdict("run-down", "5 for you");
    Until("WinAnimation");
    PlayOn();
}

TEST_P(RoundEndTest, ADrawnRoundAnnouncesNoWinner) {
    Continue({.user = UsersMelds + "8H KS", .opponent = TheirMelds + "2H 3H 4H 8C", .stockSize = 2, .totals = {30, 0}});
    Tap("Hand/KS");
    AwaitVerdict("drawn", "nobody scores");
    ASSERT_TRUE(WaitFor([] { return IsShown("EndOfRound") || IsShown("WinAnimation") || IsShown("LoseAnimation"); }));
    ASSERT_TRUE(IsShown("EndOfRound"));

    for (const bool isRestored : {false, true}) {
        if (isRestored) Restart();
        Await("EndOfRound", "end-of-round-drawn");
        Run("expect EndOfRound/Title Round drawn");
        ExpectLine("Deadwood", "Deadwood", {8, 8});
        ExpectLine("Round", "This round", {0, 0});
        ExpectLine("Total", "Total", {30, 0});
        Run("tap Previous\n expect EndOfRound/Title Round 1");
    }
    PlayOn();
}

TEST_P(RoundEndTest, InGermanAndFrench) {
    for (const std::string language : {"de", "fr"}) {
        driver.options.locale = Locale::Parse(language);
        Continue(Undercut());
        Norvik::UserData::userLocalization().SetSelectedLanguageIsoCode(language);
        Tap("Restart");
        Await("RestartSheet", language + "-restart");
        Run("tap RestartSheet/Close\n wait 0.5\n tap Knock");
        AwaitVerdict(language, language == "de" ? "28 für den Gegner" : "28 pour");
        Await("EndOfRound", language + "-end-of-round");
        for (const auto& text : Table().GetObject().GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->IsRunning() && text->Overflows()) << text->GetText();
        }
        driver.Quit();
    }
}

}  // namespace
