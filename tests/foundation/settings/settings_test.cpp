#include <gmock/gmock.h>

#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "foundation/settings/settings_field.h"
#include "platform/io/package.h"
#include "player/statistics/statistic_types.h"
#include "support/runtime_test.h"
#include "support/temporary_folder.h"

namespace Norvik {
namespace {

using SettingsTest = RuntimeTest;

TEST_F(SettingsTest, NamesTheLeaderboardsInTheOrderOfThePeriods) {
    NV_GameSettings settings = NV_ProjectSettings::gameSettings();
    EXPECT_THAT(settings.GetAllLeaderboards(), testing::ElementsAre("GamesWon", "GamesWon_Daily", "GamesWon_Weekly"));
    settings.leaderboardResetPeriods = {StatisticResetPeriods::Monthly, StatisticResetPeriods::Hourly};
    EXPECT_THAT(settings.GetAllLeaderboards(), testing::ElementsAre("GamesWon", "GamesWon_Hourly", "GamesWon_Monthly"));
}

TEST_F(SettingsTest, ABadFileEndsTheAppNamingFileAndField) {
    const TemporaryFolder package;
    Package::SetRoot(package.Root());
    Files::Write(package / "settings/RCGameKeys.json", R"({"gameKeys": [{"Key": "A", "Value": 1}]})");
    const auto failure = testing::ExitedWithCode(EXIT_FAILURE);
    EXPECT_EXIT(NV_ProjectSettings::rcGameKeys(), failure, "settings/RCGameKeys.json: gameKeys.0..Value");
    EXPECT_EXIT(ProjectSettingsController::settings(), failure, "settings/ProjectSettings.json");
}

TEST_F(SettingsTest, FieldsComeFromOneReadingOfTheirFileAndABadOneEndsTheApp) {
    const TemporaryFolder package;
    Package::SetRoot(package.Root());
    Files::Write(package / "settings/Fields.json", R"({"count": 3, "name": 4})");
    EXPECT_EQ(SettingsField<int>("Fields", "count"), 3);
    Files::Write(package / "settings/Fields.json", R"({"count": 3, "name": "the second", "later": 5})");
    EXPECT_EXIT(SettingsField<int>("Fields", "later"), testing::ExitedWithCode(EXIT_FAILURE),
                "settings/Fields.json: later");
    EXPECT_EXIT(SettingsField<std::string>("Fields", "name"), testing::ExitedWithCode(EXIT_FAILURE),
                "settings/Fields.json: name");
}

}  // namespace
}  // namespace Norvik
