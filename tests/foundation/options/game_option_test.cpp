#include "foundation/options/game_option_scriptable.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/json.h"
#include "platform/io/preferences.h"
#include "support/log_texts.h"
#include "support/services_test.h"

namespace {

using namespace Norvik;
using GameOptionTest = ServicesTest;

TEST_F(GameOptionTest, TheShippedOptionsStoreTheirValuesByName) {
    const NV_GameOptionsScriptable& options = NV_ProjectSettings::gameOptions();
    auto& score = dynamic_cast<NV_GameOptionScriptableInteger&>(*options.Find("WinningScore"));
    EXPECT_EQ(score.LoadValue(), 100);
    score.SaveValue(250);
    EXPECT_EQ(Preferences::GetInt("WinningScore"), 250);

    auto& doubleTap = dynamic_cast<NV_GameOptionScriptableBool&>(*options.Find("DoubleTap"));
    doubleTap.SaveValue(true);
    EXPECT_TRUE(doubleTap.LoadValue());
    Preferences::SetInt("DoubleTap", 2);
    EXPECT_FALSE(doubleTap.LoadValue());

    for (const NV_Option option : ValuesOf<NV_Option>()) {
        EXPECT_TRUE(NV_GameOptionsScriptable::OfFramework().Find(NameOf(option)));
    }
}

TEST_F(GameOptionTest, AListFallsBackOnItsFirstEntry) {
    NV_GameOptionScriptableList pace;
    pace.name = "Pace";
    pace.defaultValue = "Frantic";
    EXPECT_EQ(pace.LoadValue(), "");

    pace.options = {"Calm", "Brisk"};
    EXPECT_EQ(pace.LoadValue(), "Calm");
    EXPECT_EQ(TimesLogged("Trying to get setting Pace, value on index -1."), 1);

    pace.SaveValue("Brisk");
    EXPECT_EQ(pace.LoadValue(), "Brisk");
    pace.options.pop_back();
    EXPECT_EQ(pace.LoadValue(), "Calm");

    pace.SaveValue("Frantic");
    EXPECT_EQ(Preferences::GetInt("Pace", -1), 0);
    EXPECT_EQ(TimesLogged("Frantic not found in supplied options."), 1);
}

TEST_F(GameOptionTest, ARemoteDefaultHoldsOnlyIfItParses) {
    NV_GameOptionScriptableBool option;
    option.name = "Fancy";
    option.defaultValueFromRC = true;
    option.rcKey = "RCG_Word";
    Services().embedded.SetRemoteConfig("RCG_Word", "tRuE");
    Services().embedded.SetRemoteConfig("RCG_Digit", "1");
    EXPECT_FALSE(option.LoadValue());

    Await(Services().remoteConfig.Fetch());
    Await(NV_RemoteConfigController::instance().InitializeService({}));
    EXPECT_TRUE(option.LoadValue());

    option.rcKey = "RCG_Digit";
    EXPECT_FALSE(option.LoadValue());
    EXPECT_EQ(TimesLogged("Trying to deserialize default value for setting: Fancy, value: 1"), 1);
}

}  // namespace
