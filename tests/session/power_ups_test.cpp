#include "session/power_ups/cheat_controller.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

class PowerUpsTest : public SessionTest {
protected:
    void Request(const std::string& name) {
        NV_CheatController::instance().CRequestToUseCheat(name, [this](bool paid) { answers.push_back(paid); });
    }

    std::vector<bool> answers;
};

TEST_F(PowerUpsTest, OnlyAPaidUseIsRecorded) {
    OpenHome();
    SetGems(3);
    Request("PWR_Undo");
    Request("PWR_Undo");
    Request("PWR_Unpriced");
    EXPECT_EQ(answers, (std::vector{true, false, false}));
    EXPECT_EQ(Gems(), 1);
    EXPECT_EQ(Count(Statistic::Power_Used), 1);
}

TEST_F(PowerUpsTest, EachIsExplainedOnceWhateverTheAnswer) {
    Config("RCNV_CHEATS_TUTORIAL_ENABLED", "true");
    OpenHome();
    SetGems(10);

    Request("PWR_Undo");
    Run("tap btnCancel\nwait 1");
    EXPECT_EQ(Gems(), 10);
    Request("PWR_Undo");
    EXPECT_EQ(Gems(), 8);

    Request("PWR_PreviousTricks");
    EXPECT_FALSE(Contains(NV_CheatController::instance().GetCheatMessage("PWR_PreviousTricks"), "NV_"));
    Tap("btnOK");
    EXPECT_EQ(Gems(), 7);
    EXPECT_EQ(answers, (std::vector{false, true, true}));
}

}  // namespace
}  // namespace Norvik
