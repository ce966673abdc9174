#include <gmock/gmock.h>

#include "analytics/attribution/appsflyer_controller.h"
#include "analytics/conditions/condition_controller.h"
#include "backend/services.h"
#include "drive/prepared_game.h"
#include "engagement/consent/consent_controller.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/debug_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "foundation/services/norvik_initializer.h"
#include "foundation/states/main_states.h"
#include "foundation/states/scene_controller.h"
#include "foundation/states/start_states.h"
#include "foundation/states/state_manager.h"
#include "foundation/tutorial/onboarding_config_firestore.h"
#include "foundation/tutorial/tutorial_manager.h"
#include "monetization/promotion/cross_promotion_controller.h"
#include "platform/core/json.h"
#include "platform/io/data_folder.h"
#include "platform/io/preferences.h"
#include "platform/widgets/canvas.h"
#include "session/norvik_adapter.h"
#include "support/app_test.h"
#include "support/log_texts.h"
#include "support/settings_overlay.h"
#include "ui/loading/fullscreen_loading.h"
#include "ui/loading/loading_overlay.h"

namespace Norvik {
namespace {

using testing::Contains;
using testing::HasSubstr;

class StartUpTest : public AppTest {
protected:
    static Backend::Services& Services() { return Backend::Services::instance(); }

    [[nodiscard]] bool ReachesHome(double seconds = 5) {
        return WaitFor(
            [] {
                return StateManager::instance().IsIn<HomeState>() && !SceneController::instance().IsChangingScene() &&
                       *SceneController::currentScene == GameScene::Home;
            },
            seconds);
    }

    static std::vector<std::string> Lines(const std::function<bool(const Log&)>& wanted) {
        std::vector<std::string> lines;
        for (const Log& record : Debug::Logs()) {
            if (wanted(record)) lines.push_back(record.FormattedMessage());
        }
        return lines;
    }

    static std::vector<std::string> Warnings() {
        return Lines([](const Log& record) { return record.Type == LogType::Warning; });
    }

    static std::vector<std::string> Road() {
        return Lines([](const Log& record) { return record.Message == "Enter" || record.Message == "Loading"; });
    }
};

/// Takes the place of a real service in the start lists, and fails in its first step.
struct Broken final : ServiceCore {
    explicit Broken(IService& victim) : ServiceCore(typeid(Broken)) {
        NorvikInitializer& container = NorvikInitializer::instance();
        for (auto* list : {&container.BasicServices, &container.Services}) {
            for (ServiceInitialization& entry : *list) {
                if (entry.service == &victim) entry.service = this;
                std::ranges::replace(entry.dependencies, &victim, static_cast<IService*>(this));
            }
        }
    }

    Task<> InitializeRequirements() override { throw std::runtime_error("broken"); }
};

TEST_F(StartUpTest, WalksToHomeQuicklyWithEveryServiceReadyAndNoErrors) {
    ASSERT_TRUE(ReachesHome(2));
    EXPECT_THAT(Road(), testing::ElementsAre("[STATE] PreloaderState : Enter", "[STATE] GDPRState : Enter",
                                             "[STATE] LoadingState : Enter", "[SCENE] LoadingScreen : Loading",
                                             "[STATE] HomeState : Enter", "[SCENE] Home : Loading"));
    Wait(2);
    for (const IService* service : NorvikInitializer::instance().AllServices) {
        EXPECT_TRUE(service->IsInitialized()) << LogContext(service).Name();
    }
    const auto isFailure = [](const Log& record) { return record.Type == LogType::Error || record.Exception; };
    EXPECT_THAT(Lines(isFailure), testing::IsEmpty());
    EXPECT_FALSE(DebugManager::IsDebugActive());
    EXPECT_FALSE(StateManager::instance().SetState<HomeState>());
}

TEST_F(StartUpTest, ReachesHomeWhicheverServiceOfTheAppFails) {
    Launch();
    const std::size_t count = NorvikInitializer::instance().AllServices.size();
    for (std::size_t index = 0; index < count; ++index) {
        driver.Quit();
        Launch();
        IService* const victim = NorvikInitializer::instance().AllServices[index];
        SCOPED_TRACE(LogContext(victim).Name());
        if (victim == &NV_RemoteConfigController::instance()) continue;  // the next test breaks the real one
        Broken broken(*victim);
        EXPECT_TRUE(ReachesHome());
        EXPECT_TRUE(broken.HasFailed());
        Wait(1);
    }
}

TEST_F(StartUpTest, ReachesHomeWithoutRemoteConfig) {
    const TemporaryFolder overlay;
    Launch();
    EditSettings(overlay.Root(), "RCGameKeys", "gameKeys", R"([{"Key": "RCNV_HOME_ENABLED", "Value": "doubled"}])");
    EXPECT_TRUE(ReachesHome());
    EXPECT_TRUE(NV_RemoteConfigController::instance().HasFailed());
}

TEST_F(StartUpTest, AListIsStartedEvenIfItsConclusionThrows) {
    ASSERT_TRUE(ReachesHome());
    const auto fail = [](TimeSpan) { throw std::runtime_error("no conclusion"); };
    EXPECT_TRUE(NorvikInitializer::instance().StartList({}, fail).Succeeded());
    EXPECT_EQ(TimesLogged("no conclusion"), 1);
}

TEST_F(StartUpTest, AFeatureThatThrowsStopsNeitherTheOthersNorTheStart) {
    ASSERT_TRUE(WaitFor([] { return StateManager::instance().IsIn<LoadingState>(); }));
    auto& inits = StateManager::instance().CurrentState().As<LoadingState>()->featureInits;
    inits.insert(inits.begin(), [] { throw std::runtime_error("no feature"); });
    EXPECT_TRUE(ReachesHome());
    EXPECT_EQ(TimesLogged("no feature"), 1);
    EXPECT_FALSE(NV_CrossPromotionController::instance().moreGameConfig.eligibleApps().empty());
}

TEST_F(StartUpTest, ALongStartIsReportedWithAllItsSeconds) {
    Launch();
    NV_RemoteConfigController::instance().WhenReady(*this, [] { Clock::Advance(TimeSpan::FromSeconds(75)); });
    ASSERT_TRUE(ReachesHome());
    EXPECT_THAT(Warnings(), Contains(testing::ContainsRegex(R"(norvik_initialized .*\[DURATION, 75\.[0-9]{3}\])")));
    EXPECT_EQ(TimesLogged("LoadingState : Exit (15."), 1);
}

TEST_F(StartUpTest, APendingGameIsContinuedOnlyAfterALongEnoughAbsence) {
    Run("config RCNV_AUTO_CONTINUE_THRESHOLD_MINUTES 2000");
    ASSERT_TRUE(ReachesHome());
    PreparedGame{}.SaveIn(DataFolder::Root());
    Preferences::SetInt(NorvikAdapter::GetGameModePendingAlias(0), 1);

    Restart(1);
    EXPECT_TRUE(ReachesHome());

    Restart(2);
    Until("GamePlay");
    EXPECT_THAT(Road(), Not(Contains(HasSubstr("HomeState"))));
    EXPECT_TRUE(NorvikAdapter::instance().launchedGame.isContinue);
}

TEST_F(StartUpTest, WithHomeSwitchedOffTheDefaultGameStarts) {
    Run("config RCNV_HOME_ENABLED false");
    Until("GamePlay");
    EXPECT_THAT(Road(), Not(Contains(HasSubstr("HomeState"))));
}

TEST_F(StartUpTest, TheIndicatorLiesOverTheSplashAndNeverOverHome) {
    const auto layerOf = [](const char* name) { return Canvas::SortingOrderOf(*Object::FindInScene(name)); };
    Start();
    const int indicator = Canvas::SortingOrderOf(NV_FullscreenLoading::instance().GetObject());
    EXPECT_GT(indicator, layerOf("Splash"));
    ASSERT_TRUE(ReachesHome());
    EXPECT_LT(indicator, layerOf("PlayComputer"));
}

TEST_F(StartUpTest, TheSplashDissolvesIntoHomeAndLeavesTheCoverToTheNextChange) {
    Start();
    ASSERT_TRUE(Object::FindInScene("Splash"));
    ASSERT_TRUE(ReachesHome());
    NV_LoadingOverlay& overlay = NV_LoadingOverlay::instance();
    ASSERT_TRUE(WaitFor([&] { return !overlay.GetObject().IsActive(); }, 1));
    EXPECT_FALSE(Object::FindInScene("Splash"));
    EXPECT_EQ(NV_FullscreenLoading::instance().GetObject().Parent(), nullptr);

    ASSERT_TRUE(SceneController::instance().RequestSceneChange(GameScene::GamePlay));
    Wait(0.1);
    EXPECT_TRUE(overlay.GetObject().IsActive());
    EXPECT_GT(overlay.canvasGroup->Alpha(), 0);
    EXPECT_EQ(overlay.cover->Alpha(), 1);
    EXPECT_TRUE(overlay.cover->GetObject().IsActive());
}

TEST_F(StartUpTest, EuropeWaitsForConsentEvenIfThatServiceFails) {
    driver.options.app.region = "FR";
    Launch();
    Broken broken(NV_ConsentController::instance());
    Until("GDPR");
    Wait(2);
    NV_ConsentController::instance().ConsentChanged.Raise(false);
    EXPECT_TRUE(StateManager::instance().IsIn<GDPRState>());
    NV_ConsentController::instance().ConsentChanged.Raise(true);
    EXPECT_TRUE(ReachesHome());
}

TEST_F(StartUpTest, ADebugBuildIsKnownBeforeTheFirstServiceStarts) {
    Launch();
    Device::SetDebugBuild(true);
    bool known = false;
    NV_AppsflyerController::instance().WhenReady(*this, [&] { known = DebugManager::IsDebugActive(); });
    ASSERT_TRUE(ReachesHome());
    EXPECT_TRUE(known);
}

TEST_F(StartUpTest, AStateWhoseSceneWasRefusedAsksAgain) {
    ASSERT_TRUE(ReachesHome());
    ASSERT_TRUE(SceneController::instance().RequestSceneChange(GameScene::Home));
    EXPECT_FALSE(SceneController::instance().RequestSceneChange(GameScene::Home));
    StateManager::instance().SetState<LoadingState>();

    ASSERT_TRUE(ReachesHome());
    EXPECT_THAT(Road(), Contains("[SCENE] LoadingScreen : Loading").Times(2));
}

TEST_F(StartUpTest, ATutorialWithoutAScreenIsLoggedAndNotStarted) {
    Run(R"(config RCNV_TUTORIAL_CONFIG {"ActiveTutorial": [{"Feature": "GAMEPLAY", "IncludeOldUsers": true}]})");
    ASSERT_TRUE(ReachesHome());
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Tutorial GAMEPLAY has no screen")));
    EXPECT_EQ(NV_TutorialManager::instance().CurrentTutorial, std::nullopt);
}

TEST_F(StartUpTest, LoadingAgainRegistersNoConditionTwice) {
    Run(R"(config RCNV_TUTORIAL_CONFIG {"ActiveTutorial": [{"SessionStartCondition": {"TriggerLocation": 4}}]})");
    ASSERT_TRUE(ReachesHome());
    StateManager::instance().SetState<GDPRState>();
    ASSERT_TRUE(ReachesHome());

    NV_ConditionController::TriggerConditions(TriggerLocation::ROUND_END);
    EXPECT_THAT(Warnings(), Contains(HasSubstr("Tutorial GAMEPLAY")).Times(1));
}

TEST_F(StartUpTest, OnboardingIsCompleteOnceItsTutorialsAre) {
    Launch();
    Services().embedded.SetDocument("game", "onboarding/config", ParseJson(R"({"Tutorials": ["GAMEPLAY", "LATER"]})"));
    ASSERT_TRUE(ReachesHome());
    const auto load = OnboardingConfigFirestore::Load();
    ASSERT_TRUE(WaitFor([&] { return load.IsDone(); }));

    EXPECT_FALSE(load.Result().OnboardingComplete());
    NV_TutorialManager::RegisterFeatureTutored(TutorialFeature::GAMEPLAY, true);
    EXPECT_TRUE(load.Result().OnboardingComplete());
}

TEST_F(StartUpTest, AListedDeviceTurnsDebugModeOnEvenForALateManager) {
    ASSERT_TRUE(ReachesHome());
    Services().embedded.SetDocument("game", "devices/dev_devices", {{"device_ids", {Device::UniqueId()}}});
    Object::Create("Late").Add<DebugManager>();
    EXPECT_TRUE(WaitFor(DebugManager::IsDeveloperDevice, 1));
    EXPECT_TRUE(Debug::HasLogFile());
}

/// Each case is an outside service, or "all".
class OutageTest : public StartUpTest, public testing::WithParamInterface<std::string_view> {};

TEST_P(OutageTest, AFirstStartReachesHome) {
    for (const char* fault : {"down", "error", "garbage", "slow"}) {
        SCOPED_TRACE(fault);
        const TemporaryFolder data;
        driver.options.app.dataDir = data.Root();
        Run(Concat("service ", GetParam(), " ", fault));
        Files::SetDurableWrites(false);
        Services().faults.slowSeconds = 3600;
        EXPECT_TRUE(ReachesHome(60));
        driver.Quit();
    }
}

std::string CaseName(const testing::TestParamInfo<std::string_view>& info) {
    return ReplaceAll(info.param, "-", "_");
}

INSTANTIATE_TEST_SUITE_P(One, OutageTest, testing::ValuesIn(Backend::ServiceNames), CaseName);
INSTANTIATE_TEST_SUITE_P(Every, OutageTest, testing::Values("all"), CaseName);

}  // namespace
}  // namespace Norvik
