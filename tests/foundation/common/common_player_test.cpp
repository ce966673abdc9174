#include <gmock/gmock.h>

#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "player/user_data.h"
#include "support/app_test.h"

namespace {

using namespace Norvik;
using testing::HasSubstr;

class CommonPlayerTest : public AppTest {
protected:
    void SetUp() override {
        Launch();
        UserData::Initialize();
    }
};

TEST_F(CommonPlayerTest, KeywordsBecomeTheirStatistics) {
    UserData::userStats().GetUserStatistic(UserGameStatisticType::GamesWon).UpdateStatistic(3);
    EXPECT_EQ(Common::ReplaceLocalKeywords("[Stat.GamesWon] / [stat.gamesplayed] [Stat.Nothing] [x]"),
              "3 / 0 [Stat.Nothing] [x]");

    const std::string unclosed = "a [Stat.GamesWon] b [Stat.GamesPlayed";
    EXPECT_EQ(Common::ReplaceLocalKeywords(unclosed), unclosed);
}

TEST_F(CommonPlayerTest, TheSupportReportCarriesOnlyErrors) {
    Debug::LogWarning("a small matter");
    Debug::LogError("a grave matter");
    const std::string report = Common::GenerateSupportReport();

    EXPECT_THAT(report, testing::StartsWith("AppName: Gin Rummy\nApp version: v"));
    EXPECT_THAT(report, HasSubstr("\nSupport Number: " + UserData::uniqueId().HYQID + "\n\n\nLogs : \n"));
    EXPECT_THAT(report, HasSubstr("a grave matter"));
    EXPECT_THAT(report, Not(HasSubstr("a small matter")));
}

}  // namespace
