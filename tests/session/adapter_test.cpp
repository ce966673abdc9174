#include "foundation/services/norvik_initializer.h"
#include "platform/widgets/stage.h"
#include "session/cloud_document.h"
#include "session/session_test.h"

namespace Norvik {
namespace {

using AdapterTest = SessionTest;

struct NoisyService final : IService {
    ServiceStatus Status() const override { return ServiceStatus::Initialized; }
    Task<> InitializationTask() const override { return {}; }
    Task<> InitializeService(std::vector<IService*>) override { return Completed(); }
    void OnApplicationQuit() override { Complain(); }
    void OnApplicationFocus(bool) override { Complain(); }

    void Complain() {
        ++calls;
        throw std::runtime_error("Noise");
    }

    int calls = 0;
};

TEST_F(AdapterTest, AFailingServiceDoesNotKeepFocusOrQuitFromTheNext) {
    OpenHome();
    NoisyService first;
    NoisyService second;
    NorvikInitializer::instance().AllServices.push_back(&first);
    NorvikInitializer::instance().AllServices.push_back(&second);

    Stage::Focus(false);
    EXPECT_EQ(second.calls, 1);
    driver.Quit();
    EXPECT_EQ(second.calls, 2);
}

TEST_F(AdapterTest, OptionsAreFoundByTheirExactNameAndKind) {
    OpenHome();
    EXPECT_EQ(NorvikAdapter::GetInt("WinningScore"), 100);
    EXPECT_EQ(NorvikAdapter::GetOption("winningscore"), nullptr);
    EXPECT_ANY_THROW(NorvikAdapter::GetBool("WinningScore"));

    NorvikAdapter::GetOption<NV_GameOptionScriptableList>("notificationPreference")->SaveValue("Morning");
    Facade().OnGameOptionModified("notificationPreference");
    EXPECT_EQ(UserData::preferences().notificationSettings.notificationPreference, NotificationPreference::Morning);
}

TEST_F(AdapterTest, APlayerWhoRefusedNotificationsIsNotOptedIn) {
    OpenHome();
    Facade().ToggleNotificationsOptIn(false);
    Restart();
    OpenHome();
    EXPECT_EQ(UserData::preferences().notificationSettings.pushNotificationsConsent, false);
    EXPECT_EQ(TimesLogged("Notifications disabled by user"), 1);
}

TEST_F(AdapterTest, TheCloudDocumentHasItsFields) {
    OpenHome();
    auto& samples = UserData::preferences().networkReachabilityHistory;
    samples.UpdateValue(NetworkReachability::LocalNetwork, 1);
    const int online = samples.GetAllItemValues();
    samples.UpdateValue(NetworkReachability::NotReachable, 2 * online);
    Update(Statistic::Power_Used, 3);

    const Json fields = BuildCloudDocument();
    EXPECT_EQ(fields.size(), 72U);
    const Json expected = {{"Ads_Enabled", true},           {"Power_Used_1W", 3},
                           {"Power_Used_Total", 3},         {"Current_Gems_Total", Gems()},
                           {"Current_Winning_Ratio", 0},    {"Rewarded_Success_Ratio_1D", 0},
                           {"Network_OfflineRatio_1D", 67}, {"Network_Offline_Total", 2 * online},
                           {"Preferred_Mode_1M", ""},       {"InGameFeedback", nullptr}};
    for (const auto& [name, value] : expected.items()) EXPECT_EQ(fields.at(name), value) << name;
}

TEST_F(AdapterTest, TheCloudDocumentIsRewrittenEvenAfterAFailure) {
    Config("RCNV_FSTORE_UPDATE_INTERVAL_SEC", "5");
    OpenHome();
    const auto gemsInCloud = [] {
        const Json document =
            Backend::Services::instance().embedded.Document("game", "users/" + NorvikAdapter::userHYQID());
        return FieldOr(document, "Current_Gems_Total", -1);
    };
    EXPECT_TRUE(WaitFor([&] { return gemsInCloud() == Gems(); }, 2));

    SetGems(777);
    Run("service firestore error\nwait 6");
    EXPECT_EQ(TimesLogged("User data update on firestore failed"), 1);
    Run("service firestore up");
    EXPECT_TRUE(WaitFor([&] { return gemsInCloud() == 777; }, 7));
}

}  // namespace
}  // namespace Norvik
