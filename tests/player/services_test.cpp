#include "backend/firebase/firestore_value.h"
#include "foundation/files/rijndael_managed_encryption.h"
#include "foundation/tutorial/onboarding_config_firestore.h"
#include "platform/io/web.h"
#include "player/firebase/crashlytics_controller.h"
#include "player/firebase/facebook_controller.h"
#include "player/firebase/firebase_auth_controller.h"
#include "player/firebase/firebase_dependencies_controller.h"
#include "player/firebase/firestore_controller.h"
#include "player/location/geo_location_controller.h"
#include "player/player_test.h"

namespace Norvik {
namespace {

using Firebase = PlayerTest;

TEST_F(Firebase, DependenciesAreUsableWhateverTheCheckSays) {
    for (const Fault fault : {Fault::Up, Fault::Error, Fault::Garbage}) {
        Reopen();
        Services().faults.Set(Service::FirebaseAnalytics, fault);
        StartService<NV_FirebaseDependenciesController>();
        EXPECT_TRUE(NV_FirebaseDependenciesController::instance().IsReady());
        EXPECT_EQ(TimesLogged("Could not resolve all Firebase dependencies : "), fault == Fault::Up ? 0 : 1);
    }
    EXPECT_EQ(Services().embedded.journal.Read(Service::CrashReports, "user").at(0).name, UserData::uniqueId().HYQID);
}

TEST_F(Firebase, ALoggedExceptionIsReportedWithItsSource) {
    Debug::LogException(std::runtime_error("No cards left"), ExceptionSource::GM);
    NV_CrashlyticsController::SetGdprConsent(false);
    Debug::LogException(std::runtime_error("Unreported"), ExceptionSource::GM);

    const auto reports = Services().embedded.journal.Read(Service::CrashReports, "exception");
    ASSERT_EQ(reports.size(), 1U);
    EXPECT_THAT(reports[0].name + reports[0].details,
                testing::AllOf(testing::HasSubstr("No cards left"), testing::HasSubstr("[GM]: ")));
}

TEST_F(Firebase, TheSocialServiceIsUsableWhileItsLibraryHangs) {
    Services().faults.Set(Service::Social, Fault::Down);
    StartService<NV_FacebookController>();
    EXPECT_EQ(NV_FacebookController::instance().Status(), ServiceStatus::Usable);

    Services().faults.Set(Service::Social, Fault::Up);
    Pass(0.5);
    EXPECT_TRUE(NV_FacebookController::instance().IsInitialized());
    EXPECT_EQ(TimesLogged("OnInitCompleteCalled IsLoggedIn='False' IsInitialized='True'"), 1);
}

TEST_F(Firebase, SignsInToBothProjectsAndLogsNoToken) {
    StartService<NV_FirebaseAuthController>();
    EXPECT_TRUE(Services().norvik.auth.CurrentUser());
    EXPECT_EQ(TimesLogged("AuthStateChanged Signed in " + Services().game.auth.CurrentUser()->userId), 1);
    EXPECT_EQ(TimesLogged("Login: succesfull"), 1);
    EXPECT_EQ(TimesLogged(Await(Services().game.auth.IdToken())), 0);
}

TEST_F(Firebase, TwoStartsOnOneDataFolderMakeOneUserInEachProject) {
    StartService<NV_FirebaseAuthController>();
    const std::string user = Services().game.auth.CurrentUser()->userId;
    Reopen();
    StartService<NV_FirebaseAuthController>();
    EXPECT_EQ(Services().game.auth.CurrentUser()->userId, user);
    EXPECT_EQ(TimesLogged("Login: succesfull"), 1);
    for (const char* project : {"game", "norvik"}) EXPECT_EQ(Services().embedded.FirebaseUserCount(project), 1);

    const std::string kept = Files::Read(FileOf("firebase-default-user"));
    const std::string token =
        ParseJson(RijndaelManagedEncryption::DecryptRijndael(kept, RijndaelManagedEncryption::FileSalt()))
            .at("refreshToken");
    EXPECT_FALSE(Contains(kept, token));
    EXPECT_EQ(TimesLogged(token), 0);
}

TEST_F(Firebase, EitherSignInMayFail) {
    Services().faults.Set(Service::Auth, Fault::Down);
    StartService<NV_FirebaseAuthController>();
    EXPECT_TRUE(NV_FirebaseAuthController::instance().IsReady());
    EXPECT_EQ(TimesLogged("Firebase Login Exception : "), 1);

    Reopen();
    Services().game.auth.StateChanged.Add(*this, [](auto&) { Services().faults.Set(Service::Auth, Fault::Down); });
    StartService<NV_FirebaseAuthController>();
    EXPECT_TRUE(NV_FirebaseAuthController::instance().IsReady());
    EXPECT_EQ(TimesLogged("Firebase Login failed with message: AuthError.Unavailable: "), 1);
    EXPECT_EQ(TimesLogged("Login: succesfull"), 0);
}

TEST_F(Firebase, TheUserDocumentIsReplacedWhole) {
    Await(NV_FirestoreController::UpdateUserData("me", {{"Old", 1}}));
    Await(NV_FirestoreController::UpdateUserData("me", {{"New", 2}}));
    EXPECT_THROW(Await(NV_FirestoreController::UpdateUserData("me", {{"HYQ_ID", "you"}})), std::invalid_argument);

    const auto document = Await(NV_FirestoreController::ProjectCollection("users").Document("me").Get());
    EXPECT_EQ(NV_FirestoreController::TryGetValueFromFirestoreDocument(document, "Old", -1), -1);
    EXPECT_EQ(NV_FirestoreController::TryGetValueFromFirestoreDocument(document, "New", -1), 2);
    EXPECT_EQ(document.Fields().at("HYQ_ID"), "me");
    EXPECT_TRUE(Backend::FirestoreValue::AsTimestamp(document.Fields().at("Date_Updated")));
}

TEST_F(Firebase, TheOnboardingConfigArrivesWithTheStoreOrStaysEmpty) {
    Services().embedded.SetDocument("game", "onboarding/config", {{"Tutorials", Json::array({"GAMEPLAY"})}});
    StartService<NV_FirestoreController>();
    EXPECT_FALSE(UserData::onboardingConfig().OnboardingComplete());

    Reopen();
    Services().faults.Set(Service::Firestore, Fault::Error);
    StartService<NV_FirestoreController>();
    EXPECT_TRUE(UserData::onboardingConfig().OnboardingComplete());
}

class Geolocation : public PlayerTest {
protected:
    static GeoData Locate(std::string region) {
        Services().embedded.region = std::move(region);
        Await(NV_GeoLocationController::instance().InitializeService({}));
        EXPECT_TRUE(NV_GeoLocationController::instance().IsReady());
        return NV_GeoLocationController::instance().GeoData();
    }
};

TEST(GeoData, KnowsEuropeAndCalifornia) {
    const auto at = [](const char* country, const char* region = "") {
        return GeoData{.CountryCode = country, .RegionCode = region, .IsLocated = true};
    };
    for (const auto* country : {"FR", "GB"}) EXPECT_TRUE(at(country).IsEuropean()) << country;
    for (const auto* country : {"CH", "NO", "fr"}) EXPECT_FALSE(at(country).IsEuropean()) << country;
    EXPECT_FALSE(GeoData{.CountryCode = "DE"}.IsEuropean());
    EXPECT_TRUE(at("US", "CA").IsCalifornian());
    EXPECT_FALSE(at("US", "NY").IsCalifornian());
    EXPECT_FALSE(at("CA", "CA").IsCalifornian());
}

TEST_F(Geolocation, AsksUntilItHasAnAnswerAndThenNeverAgain) {
    for (const Fault fault : {Fault::Down, Fault::Slow, Fault::Error, Fault::Garbage}) {
        Services().faults.Set(Service::Geolocation, fault);
        EXPECT_FALSE(Locate("FR").IsLocated);
        EXPECT_EQ(TimesLogged("GeoLocation status: failed to locate with error: "), 1);
        Reopen();
    }
    EXPECT_TRUE(Locate("FR").IsEuropean());
    Reopen();
    EXPECT_EQ(Locate("US-CA").CountryCode, "FR");
}

TEST_F(Geolocation, GetsOverAFileThatCannotBeReadOrWritten) {
    Files::Write(FileOf("GeoData"), "torn");
    EXPECT_TRUE(Locate("US-CA").IsCalifornian());

    Reopen(0, {"GeoData"});
    Files::CreateFolder(FileOf("GeoData"));
    EXPECT_TRUE(Locate("DE").IsEuropean());
}

TEST_F(Geolocation, AnAnswerWithoutACountryIsAFailureAndNeverLogsTheKey) {
    struct Canned : WebTransport {
        Task<WebResponse> Send(WebRequest) override { co_return response; }
        WebResponse response;
    };
    const std::string key = Services().endpoints.geolocation.apiKey;
    for (const auto& response : {WebResponse{.status = 200, .body = R"({"region": "Nowhere"})"},
                                 WebResponse::Failed(WebFailure::Connection, "Cannot reach /json/?key=" + key)}) {
        Reopen();
        const auto transport = std::make_shared<Canned>();
        transport->response = response;
        Web::SetTransport(transport);
        EXPECT_FALSE(Locate("FR").IsLocated);
        EXPECT_EQ(TimesLogged(key), 0);
    }
}

}  // namespace
}  // namespace Norvik
