#include "session/session_test.h"

namespace Norvik {
namespace {

using GemsTest = SessionTest;

TEST_F(GemsTest, SpendingTakesAllOrNothing) {
    OpenHome();
    SetGems(5);
    std::vector<bool> answers;
    const auto note = [&](bool paid) { answers.push_back(paid); };

    EXPECT_FALSE(Facade().RequestToSpendGems("Test", 6, note));
    EXPECT_EQ(Gems(), 5);
    EXPECT_TRUE(Facade().RequestToSpendGems("Test", 5, note));
    EXPECT_EQ(Gems(), 0);
    EXPECT_EQ(Count(Statistic::GemsSpent), 5);
    EXPECT_EQ(answers, (std::vector{false, true}));
}

TEST_F(GemsTest, WithGemsDisabledAllIsFreeAndNoneAreShown) {
    Config("RCNV_GEMS_ENABLED", "false");
    OpenHome();
    const int before = Gems();
    EXPECT_TRUE(Facade().RequestToSpendGems("Online", before + 1));
    EXPECT_EQ(Gems(), before);
    Run("absent Gems\ntap Menu\nuntil MenuAbout\nabsent MenuGemPacks");
}

TEST_F(GemsTest, EachReasonHasItsStatisticAndTheBarFollows) {
    OpenHome();
    SetGems(0);
    using enum NV_GemReceiveReason;
    const std::tuple<NV_GemReceiveReason, Statistic, int> cases[] = {{Won, Statistic::GemsWon, 1},
                                                                     {Offered, Statistic::GemsOffered, 20},
                                                                     {Purchased, Statistic::GemsPurchased, 300},
                                                                     {Refund, Statistic::GemsRefund, 4000}};
    for (const auto& [reason, statistic, amount] : cases) {
        const int before = Count(statistic);
        Facade().AddGems(amount, reason);
        EXPECT_EQ(Count(statistic), before + amount);
    }
    Run("wait 2\nexpect GemCount 4321");
}

TEST_F(GemsTest, ARestoredFinishedGamePaysOnce) {
    OpenHome();
    Facade().launchedGame = {true, GameStartedType::VsRobot, Computer, ""};
    const int before = Gems();
    MarkPending(Computer);
    Facade().OnFinishedGameRestored(false);
    EXPECT_EQ(Gems(), before);

    MarkPending(Computer);
    Facade().OnFinishedGameRestored(true);
    const int paid = Gems();
    EXPECT_GT(paid, before);
    Facade().OnFinishedGameRestored(true);
    EXPECT_EQ(Gems(), paid);
}

TEST_F(GemsTest, TheDailyBonusComesOnceOnEachLaterDay) {
    OpenHome();
    const int start = Gems();
    Run("absent btnCollect\nrestart 1\nuntil btnCollect");
    EXPECT_EQ(Gems(), start + 20);
    EXPECT_EQ(TimesLogged("[NOTIFICATION] Opt-In"), 0);
    Tap("btnCollect");
    EXPECT_EQ(TimesLogged("[NOTIFICATION] Opt-In 'True'"), 1);

    Run("restart\nuntil PlayComputer\nwait 2\nabsent btnCollect");
    EXPECT_EQ(Gems(), start + 20);
}

}  // namespace
}  // namespace Norvik
