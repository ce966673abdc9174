#include <gmock/gmock.h>

#include "foundation/logging/debug_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"
#include "player/user_data.h"
#include "support/log_texts.h"
#include "support/services_test.h"
#include "support/settings_overlay.h"

namespace Norvik {
namespace {

using enum RCNorvikInternal;

class RemoteConfigTest : public ServicesTest {
protected:
    void Start() { Await(config.InitializeService({})); }

    void Serve(std::initializer_list<std::pair<const char*, const char*>> values) {
        for (const auto& [key, text] : values) Services().embedded.SetRemoteConfig(key, text);
    }

    NV_RemoteConfigController& config = NV_RemoteConfigController::instance();
};

TEST_F(RemoteConfigTest, ServesFallbacksUntilReadyAndThenDefaultsUnderFetchedValues) {
    Serve({{"RCNV_BONUS_DAILY", "35"}});
    EXPECT_EQ(config.GetRCValue(RCNV_AI_LEVELS_COUNT), std::nullopt);
    EXPECT_EQ(config.GetRCValueForGeneric(RCNV_AI_LEVELS_COUNT, -1), -1);
    int bonus = 0;
    config.RegisterFetchCallback(*this, [&] { bonus = config.GetRCValueForGeneric(RCNV_BONUS_DAILY, 0); });
    Start();

    EXPECT_EQ(bonus, 35);
    EXPECT_EQ(config.GetRCValue("BONUS_WIN_CHALL"), "120");
    EXPECT_EQ(config.GetRCValue("unknown"), "");
    EXPECT_THAT(config.GetRCValueForStruct<std::vector<int>>(RCGameKeys::RCG_AIChance),
                testing::ElementsAre(40, 55, 70, 85, 100));
    EXPECT_EQ(ParseJson(TextOf(RCNV_ADS_PROBA))["New_User"]["I5"], 100);
    EXPECT_EQ(ParseJson(TextOf(RCNV_NOTIF_SEGMENTS))["User_Retained"]["intervals"].size(), 3U);
}

TEST_F(RemoteConfigTest, WhatDoesNotConvertGivesTheFallback) {
    Serve({{"upper", "TRUE"}, {"word", "yes"}, {"real", "1.5"}, {"null", "null"}, {"mixed", R"([1,"x"])"}});
    Start();
    EXPECT_TRUE(config.GetRCValueForGeneric("upper", false));
    EXPECT_FALSE(config.GetRCValueForGeneric("word", false));
    EXPECT_EQ(config.GetRCValueForGeneric("real", 7), 7);
    EXPECT_EQ(config.GetRCValueForGeneric("real", 7.0F), 1.5F);
    for (const char* key : {"word", "null", "mixed"}) {
        EXPECT_THAT(config.GetRCValueForObject(key, std::vector{9}), testing::ElementsAre(9));
        EXPECT_THAT(Debug::Logs().back().Message, testing::StartsWith(key));
    }
}

TEST_F(RemoteConfigTest, ASlowFetchIsGivenThreeSecondsAndNotActivated) {
    Serve({{"RCNV_BONUS_DAILY", "35"}});
    Services().faults.Set(Backend::Service::RemoteConfig, Backend::Fault::Slow);
    Start();
    EXPECT_NEAR(Time::Real(), 3, 0.05);
    Wait(5);
    EXPECT_TRUE(config.RemoteConfigTask.Succeeded());
    EXPECT_EQ(config.GetRCValue(RCNV_BONUS_DAILY), "20");
}

TEST_F(RemoteConfigTest, DebugOverridesHoldOnlyInDebugMode) {
    EditSettings(folder / "overlay", "ProjectSettings", "debugRemoteConfigOverrides",
                 R"({"rcOverrides": [{"Key": "RCNV_BONUS_DAILY", "Value": "99"}]})");
    EditSettings(folder / "overlay", "GameSettings", "sdkRemoteConfigOverrides",
                 R"({"rcOverrides": [{"Key": "RCNV_BONUS_DAILY", "Value": "25"}]})");
    Start();
    EXPECT_EQ(config.GetRCValue(RCNV_BONUS_DAILY), "25");
    DebugManager::SetIsDebugBuild(true);
    EXPECT_EQ(config.GetRCValue(RCNV_BONUS_DAILY), "99");
}

TEST_F(RemoteConfigTest, AConditionalDefaultHoldsForANewPlayer) {
    EditSettings(folder / "overlay", "GameSettings", "sdkRemoteConfigConditionals",
                 R"({"rcOverrides": [{"Key": "RCG_Bot_Max_Meld_Start", "Value": "5"}]})");
    UserData::Initialize();
    Start();
    EXPECT_EQ(config.GetRCValue(RCGameKeys::RCG_Bot_Max_Meld_Start), "5");
}

/// The client reads its stored values as it starts.
class DamagedRemoteConfigTest : public RemoteConfigTest {
    void SetUp() override {
        Files::Write(DataFolder::PathOf("remote-config.json"), R"({"values": )");
        RemoteConfigTest::SetUp();
    }
};

TEST_F(DamagedRemoteConfigTest, AClientWithNothingToActivateServesTheDefaults) {
    Serve({{"RCNV_BONUS_DAILY", "35"}});
    Services().faults.Set(Backend::Service::RemoteConfig, Backend::Fault::Garbage);
    Start();
    EXPECT_EQ(config.GetRCValue(RCNV_BONUS_DAILY), "20");
    EXPECT_THAT(logged, testing::Contains(testing::StartsWith("remote-config.json is ignored")));
    EXPECT_EQ(TimesLogged("Fetch encountered an error."), 1);
}

}  // namespace
}  // namespace Norvik
