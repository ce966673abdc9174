#include <fmt/format.h>

#include "backend/firebase/firestore_value.h"
#include "backend_test.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using enum FirebaseErrorCode;
using FirebaseTest = BackendTest;

std::vector<std::string> Ids(const QuerySnapshot& documents) {
    std::vector<std::string> ids;
    for (const auto& document : documents) ids.push_back(document.Id());
    return ids;
}

TEST_F(FirebaseTest, SignInIsSharedAndItsTokenIsRenewedBeforeItExpires) {
    FirebaseAuth& auth = Services().game.auth;
    int states = 0;
    int tokens = 0;
    auth.StateChanged.Add(*this, [&](auto&) { ++states; });
    auth.IdTokenChanged.Add(*this, [&](auto&) { ++tokens; });

    const auto concurrent = auth.SignInAnonymously();
    const FirebaseUser user = Await(auth.SignInAnonymously());
    EXPECT_EQ(Await(concurrent), user);
    const std::string token = Await(auth.IdToken());
    EXPECT_EQ(tokens, 1);

    Clock::Advance(TimeSpan::FromMinutes(58));
    EXPECT_NE(Await(auth.IdToken()), token);
    EXPECT_EQ(auth.CurrentUser(), user);
    EXPECT_EQ(states, 1);
    EXPECT_EQ(tokens, 2);
}

TEST_F(FirebaseTest, RecoversFromAFailedSignInAndFromAForgottenAccount) {
    FirebaseApp app("Test", Services().endpoints.game);
    Services().faults.Set(Service::Auth, Fault::Down);
    EXPECT_EQ(FirebaseFailure(app.auth.SignInAnonymously()), Unavailable);

    Services().faults.Set(Service::Auth, Fault::Up);
    const DocumentReference document = app.firestore.Collection("users").Document("me");
    Await(document.Set({{"a", 1}}));
    const std::string user = app.auth.CurrentUser()->userId;
    Restart();
    Services().embedded.database.Run("DELETE FROM auth_users");
    EXPECT_TRUE(Await(document.Get()).Exists());
    EXPECT_NE(app.auth.CurrentUser()->userId, user);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr("INVALID_REFRESH_TOKEN); signing up anew")));
}

TEST_F(FirebaseTest, ATokenOpensOnlyItsOwnProjectAndOnlyForAnHour) {
    const std::string token = Await(Services().game.auth.IdToken());
    const auto statusFor = [&](const char* project, const std::string& bearer) {
        const auto url =
            Services().endpoints.game.firestoreAddress + "v1/" + FirestoreValue::DocumentRoot(project) + "/users";
        return Await(Web::Send({.url = url, .headers = {{"Authorization", "Bearer " + bearer}}})).status;
    };
    EXPECT_EQ(statusFor("game", token), 200);
    EXPECT_EQ(statusFor("norvik", token), 401);
    EXPECT_EQ(statusFor("game", ""), 401);
    Clock::Advance(TimeSpan::FromHours(1));
    EXPECT_EQ(statusFor("game", token), 401);
}

TEST(FirestoreValueTest, HasTheFormOfThePublicApi) {
    const Json plain =
        ParseJson(R"({"n": null, "b": true, "i": -9007199254740993, "d": 2.0, "s": "7", "a": [1, {"k": []}],
                                     "t": {"$timestamp": "2026-03-04T12:00:00Z"}, "r": {"$ref": "c/d"}})");
    const Json typed = ParseJson(R"({"n": {"nullValue": null}, "b": {"booleanValue": true},
        "i": {"integerValue": "-9007199254740993"}, "d": {"doubleValue": 2.0}, "s": {"stringValue": "7"},
        "a": {"arrayValue": {"values": [{"integerValue": "1"}, {"mapValue": {"fields": {"k": {"arrayValue": {"values": []}}}}}]}},
        "t": {"timestampValue": "2026-03-04T12:00:00Z"}, "r": {"referenceValue": "root/c/d"}})");
    EXPECT_EQ(FirestoreValue::EncodeFields(plain, "root"), typed);
    EXPECT_EQ(FirestoreValue::DecodeFields(typed, "root"), plain);
    EXPECT_EQ(FirestoreValue::Decode(ParseJson(R"({"arrayValue": {}})"), "root"), Json::array());
    EXPECT_EQ(FirestoreValue::FieldPath("3f-a`b"), R"(`3f-a\`b`)");
}

TEST_F(FirebaseTest, WritesReplaceMergeOrUpdate) {
    const DocumentReference document = Store().Collection("reports").Document("a b?c#d:commit%2F");
    const auto fields = [&] { return ToText(Await(document.Get()).Fields()); };
    EXPECT_FALSE(Await(document.Get()).Exists());
    EXPECT_EQ(FirebaseFailure(document.Update({{"x", 1}})), NotFound);

    Await(document.Merge({{"x", 1}}));
    Await(document.Update({{"7e.`\\", "report"}}));
    Await(document.Merge(Json::object()));
    EXPECT_EQ(fields(), R"({"x":1,"7e.`\\":"report"})");

    const DateTime now = DateTime::UtcNow();
    Await(document.Set({{"when", FirestoreValue::Timestamp(now)}}));
    const DocumentSnapshot snapshot = Await(document.Get());
    EXPECT_EQ(snapshot.Id(), document.Id());
    EXPECT_EQ(snapshot.Field("x"), nullptr);
    EXPECT_EQ(FirestoreValue::AsTimestamp(*snapshot.Field("when")), now);
    EXPECT_FALSE(Await(Services().norvik.firestore.Collection("reports").Document(document.Id()).Get()).Exists());

    for (const char* id : {"", "..", "a/b/c"}) {
        EXPECT_EQ(FirebaseFailure(Store().Collection("reports").Document(id).Set(Json::object())), InvalidArgument);
    }
}

TEST_F(FirebaseTest, ListsQueriesAndFollowsReferences) {
    Content("firestore/game/topics.json", R"({"tips": {"first": {"$ref": "topics/tips/notes/b"}, "tags": ["x"]}})");
    Content("firestore/game/topics/tips/notes.json",
            R"({"c": {"active": true}, "a": {"active": true}, "b": {"active": false}, "d": {}})");
    Restart();

    const CollectionReference notes = Store().Collection("topics/tips/notes");
    EXPECT_THAT(Ids(Await(notes.GetAll())), ElementsAre("a", "b", "c", "d"));
    EXPECT_THAT(Ids(Await(notes.GetWhereEqualTo("active", true))), ElementsAre("a", "c"));

    const DocumentSnapshot tips = Await(Store().Collection("topics").GetAll()).at(0);
    EXPECT_EQ(Await(Store().Resolve(*tips.Field("first")).Get()).TryGet<bool>("active"), false);
    EXPECT_THAT(*tips.TryGet<std::vector<std::string>>("tags"), ElementsAre("x"));
    EXPECT_EQ(tips.TryGet<std::string>("tags"), std::nullopt);

    for (int i = 0; i < 301; ++i) Services().embedded.SetDocument("game", fmt::format("many/{}&", i), Json::object());
    EXPECT_EQ(Await(Store().Collection("many").GetAll()).size(), 301u);
}

TEST_F(FirebaseTest, TheCacheAnswersDuringAnOutageAndClearingItKeepsTheDocuments) {
    Await(Store().Collection("users").Document("me").Set({{"gems", 5}}));
    const auto read = [] { return Store().Collection("users").Document("me").Get(); };
    Await(read());

    Services().faults.Set(Service::Firestore, Fault::Down);
    EXPECT_EQ(Await(read()).TryGet<int>("gems"), 5);
    Store().ClearPersistence();
    EXPECT_EQ(FirebaseFailure(read()), Unavailable);
    Store().Terminate();
    EXPECT_EQ(FirebaseFailure(read()), FailedPrecondition);

    Restart();
    EXPECT_EQ(Await(read()).TryGet<int>("gems"), 5);
}

TEST_F(FirebaseTest, RemoteConfigTakesEffectOnActivationAndLastsIntoTheNextRun) {
    Content("remote_config/ads.json", R"({"RC_A": {"rate": 2}, "RC_B": "seeded"})");
    Content("remote_config/game.json", R"({"GAME": true})");
    Restart();
    Services().embedded.SetRemoteConfig("RC_B", "set");

    RemoteConfig* config = &Services().remoteConfig;
    config->SetDefaults({{"RC_A", "default"}, {"RC_C", "default"}});
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Pending);
    Await(config->Fetch());
    EXPECT_EQ(config->Value("RC_A"), "default");
    EXPECT_TRUE(config->Activate());
    EXPECT_FALSE(config->Activate());
    EXPECT_EQ(config->Value("RC_A"), R"({"rate":2})");
    EXPECT_EQ(config->Value("GAME"), "true");
    EXPECT_EQ(config->Value("RC_D"), std::nullopt);
    EXPECT_THAT(config->Keys("RC_"), ElementsAre("RC_A", "RC_B", "RC_C"));

    Restart();
    config = &Services().remoteConfig;
    EXPECT_EQ(config->Info().lastFetchStatus, LastFetchStatus::Success);
    Services().faults.Set(Service::RemoteConfig, Fault::Garbage);
    EXPECT_EQ(FirebaseFailure(config->Fetch()), DataLoss);
    EXPECT_EQ(config->Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(config->Activate());
    EXPECT_EQ(config->Value("RC_B"), "set");

    Files::Write(DataFolder::PathOf("remote-config.json"), "{damaged");
    Restart();
    EXPECT_FALSE(Services().remoteConfig.Activate());
}

TEST_F(FirebaseTest, RemoteConfigReportsThrottling) {
    struct Throttling : WebTransport {
        Task<WebResponse> Send(WebRequest) override {
            co_return WebResponse{.status = 429, .headers = {{"Retry-After", "90"}}};
        }
    };
    Web::SetTransport(std::make_shared<Throttling>());
    EXPECT_EQ(FirebaseFailure(Services().remoteConfig.Fetch()), ResourceExhausted);
    const RemoteConfigInfo& info = Services().remoteConfig.Info();
    EXPECT_EQ(info.lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(info.throttledEndTime, DateTime::UtcNow().AddSeconds(90));
}

TEST_F(FirebaseTest, StorageDownloadsWithProgressAndGivesAnAddress) {
    const std::string bytes("PK\0\xff", 4);
    Content("storage/bundles/wood & oak.md", bytes);
    CloudStorage& storage = Services().storage;

    std::vector<std::string> progress;
    const auto note = [&](DownloadState state) {
        progress.push_back(fmt::format("{}/{}", state.bytesTransferred, state.totalByteCount));
    };
    EXPECT_EQ(Await(storage.Download("bundles/wood & oak.md", note)), bytes);
    EXPECT_THAT(progress, ElementsAre("0/4", "4/4"));

    const std::string url = Await(storage.DownloadUrl("bundles/wood & oak.md"));
    EXPECT_EQ(Await(Web::Send({.url = url})).body, bytes);
    EXPECT_EQ(Await(Web::Send({.url = url + "0"})).status, 401);
    for (const char* path : {"missing", "bundles", "../playfab/title.json"}) {
        EXPECT_EQ(FirebaseFailure(storage.Download(path)), NotFound) << path;
    }

    const auto spoil = [](DownloadState) { Services().faults.Set(Service::Storage, Fault::Garbage); };
    EXPECT_EQ(FirebaseFailure(storage.Download("bundles/wood & oak.md", spoil)), DataLoss);
}

TEST_F(FirebaseTest, ALargeObjectArrivesAsItIsReadAndCanBeAbandonedOrCutOff) {
    std::string bytes(3 << 20, '\0');  // three seconds at the embedded line's pace
    for (std::size_t at = 0; at < bytes.size(); ++at) bytes[at] = static_cast<char>(at * 131 % 251);
    Content("storage/large.bin", bytes);
    CloudStorage& storage = Services().storage;

    std::vector<std::int64_t> progress;
    const auto note = [&](DownloadState state) {
        EXPECT_EQ(state.totalByteCount, std::ssize(bytes));
        progress.push_back(state.bytesTransferred);
    };
    EXPECT_EQ(Await(storage.Download("large.bin", note)), bytes);
    EXPECT_GT(progress.size(), 100u);
    EXPECT_TRUE(std::ranges::is_sorted(progress));
    EXPECT_EQ(progress.back(), std::ssize(bytes));
    EXPECT_EQ(Await(storage.Download("large.bin")), bytes);  // unwatched, it comes at the next frame

    progress.clear();
    const Task<std::string> abandoned = storage.Download("large.bin", note);
    Wait(1);
    ASSERT_TRUE(abandoned.IsRunning());
    const std::int64_t reached = progress.back();
    EXPECT_GT(reached, 0);
    EXPECT_LT(reached, std::ssize(bytes));
    abandoned.Stop();
    Wait(3);
    EXPECT_EQ(progress.back(), reached);

    const Task<std::string> cutOff = storage.Download("large.bin", note);
    Wait(1);
    Services().faults.Set(Service::Storage, Fault::Down);
    EXPECT_EQ(FirebaseFailure(cutOff), Unavailable);
    EXPECT_LT(progress.back(), std::ssize(bytes));
}

}  // namespace
}  // namespace Backend
