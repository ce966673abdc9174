#include "session/session_test.h"

namespace Norvik {
namespace {

struct LevelCase {
    int last;
    int ratio;
    int expected;
};

class AILevelTest : public SessionTest {
protected:
    static void Check(std::initializer_list<LevelCase> cases) {
        for (const auto [last, ratio, expected] : cases) {
            Update(Statistic::LastAILevelCompleted, last);
            Update(Statistic::RoundsWinningRatio, ratio);
            EXPECT_EQ(NorvikAdapter::CalculateAILevel(), expected) << "from " << last << " at " << ratio << "%";
        }
    }
};

TEST_F(AILevelTest, FollowsTheWinningRatioWithinTheLevels) {
    OpenHome();
    Check({{-1, 90, 2}, {2, 61, 3}, {2, 60, 2}, {2, 59, 1}, {4, 90, 4}, {0, 10, 0}, {6, 60, 4}, {9, 10, 4}});

    EXPECT_EQ(Facade().GetAILevel(), -1);
    Facade().launchedGame.gameType = GameStartedType::Online;
    EXPECT_EQ(Facade().GetAILevel(), 4);
}

TEST_F(AILevelTest, TheMarginIsAMultipleOfTheTarget) {
    Config("RCNV_AI_WIN_RATIO_TRIGGER_MARGIN", "1");
    Config("RCNV_AI_DEFAULT_LEVEL", "3");
    OpenHome();
    Check({{2, 100, 2}, {2, 0, 2}, {-1, 0, 3}});
}

TEST_F(AILevelTest, ADefaultBeyondTheLevelsGivesTheMiddle) {
    Config("RCNV_AI_DEFAULT_LEVEL", "7");
    Config("RCNV_AI_LEVELS_COUNT", "3");
    OpenHome();
    Check({{-1, 0, 1}, {2, 100, 2}});
}

}  // namespace
}  // namespace Norvik
