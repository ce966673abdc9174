#include "backend_test.h"
#include "platform/host/device.h"

namespace Backend {
namespace {

using FaultsTest = BackendTest;

TEST_F(FaultsTest, EveryFaultEndsInATypedError) {
    struct Case {
        Fault fault;
        PlayFabErrorCode playFab;
        FirebaseErrorCode firebase;
    };
    Login();
    Await(Services().game.auth.SignInAnonymously());
    Services().faults.slowSeconds = 1000;

    for (const Case& test : {Case{Fault::Down, PlayFabErrorCode::ConnectionError, FirebaseErrorCode::Unavailable},
                             Case{Fault::Slow, PlayFabErrorCode::ConnectionError, FirebaseErrorCode::DeadlineExceeded},
                             Case{Fault::Error, PlayFabErrorCode::InternalServerError, FirebaseErrorCode::Internal},
                             Case{Fault::Garbage, PlayFabErrorCode::JsonParseError, FirebaseErrorCode::DataLoss}}) {
        SCOPED_TRACE(NameOf(test.fault));
        Services().faults.SetAll(test.fault);
        EXPECT_EQ(PlayFabFailure(PlayFab().UpdateUserData({{{"a", "b"}}})).error, test.playFab);
        EXPECT_EQ(PlayFabFailure(PlayFab().LoginWithCustomID({"other", true})).error, test.playFab);

        const CollectionReference users = Store().Collection("users");
        EXPECT_EQ(FirebaseFailure(Services().norvik.auth.SignInAnonymously()), test.firebase);
        EXPECT_EQ(FirebaseFailure(users.Document("me").Get()), test.firebase);
        EXPECT_EQ(FirebaseFailure(users.Document("me").Set({{"a", 1}})), test.firebase);
        EXPECT_EQ(FirebaseFailure(users.GetAll()), test.firebase);
        EXPECT_EQ(FirebaseFailure(users.GetWhereEqualTo("a", 1)), test.firebase);
        EXPECT_EQ(FirebaseFailure(Services().remoteConfig.Fetch()), test.firebase);
        EXPECT_EQ(FirebaseFailure(Services().storage.Download("a")), test.firebase);
    }
}

TEST_F(FaultsTest, WellFormedAnswersOfTheWrongShapeAreNoSuccess) {
    struct Parrot : WebTransport {
        std::string body;
        Task<WebResponse> Send(WebRequest) override { co_return WebResponse{.status = 200, .body = body}; }
    };
    Await(Services().game.auth.SignInAnonymously());
    const auto parrot = std::make_shared<Parrot>();
    Web::SetTransport(parrot);

    for (const char* body :
         {"null", "7", "{}", R"({"data": {}})", R"({"data": [], "name": 1, "state": 2, "size": "x"})"}) {
        SCOPED_TRACE(parrot->body = body);
        EXPECT_EQ(PlayFabFailure(PlayFab().LoginWithCustomID({"a", true})).error, PlayFabErrorCode::JsonParseError);
        EXPECT_EQ(PlayFabFailure(PlayFab().AddUserVirtualCurrency({"GE", 1})).error, PlayFabErrorCode::JsonParseError);
        EXPECT_EQ(FirebaseFailure(Services().norvik.auth.SignInAnonymously()), FirebaseErrorCode::DataLoss);
        EXPECT_EQ(FirebaseFailure(Store().Collection("a").Document("b").Get()), FirebaseErrorCode::DataLoss);
        EXPECT_EQ(FirebaseFailure(Services().remoteConfig.Fetch()), FirebaseErrorCode::DataLoss);
        EXPECT_EQ(FirebaseFailure(Services().storage.DownloadUrl("a")), FirebaseErrorCode::DataLoss);
    }
}

TEST_F(FaultsTest, ASlowServiceAnswersLateAndLeavesTheOthersAlone) {
    Services().faults.Set(Service::PlayFab, Fault::Slow);
    const auto login = PlayFab().LoginWithCustomID({"player", true});
    const auto probe = Web::Send({.url = Services().endpoints.probe});
    Wait(5.5);
    EXPECT_TRUE(probe.Result().Succeeded());
    EXPECT_TRUE(login.IsRunning());
    Wait(1);
    EXPECT_TRUE(login.Succeeded());
}

TEST_F(FaultsTest, WithoutANetworkOnlyTheDevicesOwnServicesWork) {
    Device::SetReachability(NetworkReachability::NotReachable);
    EXPECT_EQ(Await(Web::Send({.url = Services().endpoints.probe})).failure, WebFailure::Connection);
    EXPECT_EQ(Services().faults.Of(Service::Ads), Fault::Down);
    EXPECT_EQ(Services().faults.Of(Service::Notifications), Fault::Up);
}

}  // namespace
}  // namespace Backend
