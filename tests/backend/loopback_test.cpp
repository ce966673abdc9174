#include <list>

#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "backend_test.h"
#include "platform/host/device.h"
#include "platform/io/cipher.h"
#include "platform/io/data_folder.h"
#include "platform/io/file_descriptor.h"

namespace Backend {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// An HTTP server on a loopback port in front of an embedded back end. It works when it is polled.
class LoopbackServer {
public:
    LoopbackServer(const Path& database, const Path& content) : backend(database, content) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        socklen_t size = sizeof address;
        if (bind(listener.Number(), generic, size) || listen(listener.Number(), 16) ||
            getsockname(listener.Number(), generic, &size)) {
            throw std::system_error(errno, std::generic_category());
        }
        origin = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }

    void Poll() {
        FileDescriptor peer(accept4(listener.Number(), nullptr, nullptr, SOCK_NONBLOCK));
        if (peer.IsOpen()) connections.push_back({std::move(peer)});
        connections.remove_if([this](Connection& connection) { return !Serve(connection); });
    }

    void StopListening() { listener = FileDescriptor(); }
    std::size_t OpenConnections() const { return connections.size(); }

    EmbeddedServer backend;
    std::string origin;
    bool silent = false;
    std::vector<WebRequest> received;  ///< every request that arrived whole, oldest first

private:
    struct Connection {
        FileDescriptor socket;
        std::string received;
        std::optional<std::string> unsent;
        bool continued = false;
    };

    /// False once the connection is finished with.
    bool Serve(Connection& connection) {
        std::array<char, 16384> buffer{};
        const auto count = recv(connection.socket.Number(), buffer.data(), buffer.size(), 0);
        if (count == 0) return false;
        if (count > 0) connection.received.append(buffer.data(), count);

        if (!connection.unsent) {
            const auto request = Parse(connection.received);
            if (!request && !silent) AllowBody(connection);
            if (!request || silent) return true;
            received.push_back(*request);
            const WebResponse response = backend.Answer(*request);
            connection.unsent = fmt::format("HTTP/1.1 {} -\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                            response.status, response.body.size(), response.body);
        }
        std::string& unsent = *connection.unsent;
        const auto sent =
            send(connection.socket.Number(), unsent.data(), std::min(unsent.size(), buffer.size()), MSG_NOSIGNAL);
        if (sent > 0) unsent.erase(0, sent);
        return !unsent.empty();
    }

    /// Answers a client that waits to be told to send a large body.
    static void AllowBody(Connection& connection) {
        const auto headEnd = connection.received.find("\r\n\r\n");
        if (connection.continued || headEnd == std::string::npos) return;
        if (!Contains(ToLower(connection.received.substr(0, headEnd)), "expect: 100-continue")) return;
        constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        connection.continued = send(connection.socket.Number(), Continue.data(), Continue.size(), MSG_NOSIGNAL) > 0;
    }

    /// Nothing until the whole request is there.
    std::optional<WebRequest> Parse(const std::string& text) const {
        const auto headEnd = text.find("\r\n\r\n");
        if (headEnd == std::string::npos) return std::nullopt;
        const auto lines = Split(text.substr(0, headEnd), "\r\n");
        const auto start = Split(lines.front(), ' ');
        WebRequest request{.method = start.at(0), .url = origin + start.at(1), .body = text.substr(headEnd + 4)};
        for (const std::string& line : std::span(lines).subspan(1)) {
            request.headers[line.substr(0, line.find(':'))] = Trim(line.substr(line.find(':') + 1));
        }
        if (std::ssize(request.body) < ParseInt(request.headers["Content-Length"]).value_or(0)) return std::nullopt;
        return request;
    }

    FileDescriptor listener{socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)};
    std::list<Connection> connections;
};

class LoopbackTest : public BackendTest {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", true);
        Content("remote_config/a.json", R"({"KEY": "value"})");
        server.emplace(folder / "remote.sqlite", Package::Root() / "backend");
        Restart();
    }

    /// The answer to a request sent to the embedded back end over the socket.
    Json Exchange(WebRequest request) {
        request.url = server->origin + "/" + request.url;
        const WebResponse response = Await(Web::Send(request));
        return {{"status", response.status}, {"body", TryParseJson(response.body).value_or(Json())}};
    }

    void StepOnce() override {
        server->Poll();
        BackendTest::StepOnce();
    }

    Endpoints Loopback() const { return Endpoints::Embedded(server->origin + "/"); }
    /// Quits, and starts again on the same data in front of the same server. Its file cipher is a stand-in that only
    /// hides the text.
    void Restart(Endpoints endpoints) {
        const auto hide = [](std::string_view text) { return Cipher::ToBase64(text); };
        const auto show = [](std::string_view text) { return Cipher::FromBase64(text).value(); };
        Services::Start({.endpoints = std::move(endpoints),
                         .networkWaitPerFrame = 0.001,
                         .fileCipher = {.encipher = hide, .decipher = show}});
    }
    void Restart() { Restart(Loopback()); }

    std::optional<LoopbackServer> server;
};

class AmplitudeLoopbackTest : public LoopbackTest {
protected:
    static AmplitudeClient& Amplitude() { return Services().amplitude; }
    static void Init() {
        Amplitude().SetAppVersion("2.1.0");
        Amplitude().Init("", "player");
    }

    /// The names of what the server has taken since it was last asked, oldest first.
    std::vector<std::string> ArrivedAfter(double seconds) {
        Wait(seconds);
        std::vector<std::string> names;
        for (const auto& entry : server->backend.journal.Read(Service::Amplitude)) names.push_back(entry.name);
        server->backend.journal.Clear();
        return names;
    }

    /// The events of each upload that reached the server, whether it took them or not.
    std::vector<Json> Uploads() const {
        std::vector<Json> uploads;
        for (const WebRequest& request : server->received) {
            if (Contains(request.url, "/amplitude/")) uploads.push_back(ParseJson(request.body).at("events"));
        }
        return uploads;
    }
    std::vector<std::size_t> UploadSizes() const {
        std::vector<std::size_t> sizes;
        for (const Json& events : Uploads()) sizes.push_back(events.size());
        return sizes;
    }
};

TEST_F(LoopbackTest, EveryClientWorksOverSockets) {
    Services().amplitude.Init("", "player");
    Services().amplitude.LogEvent("opened");

    Login();
    const std::string large(100'000, 'x');
    Await(PlayFab().UpdateUserData({{{"Stats", large}}}));
    EXPECT_EQ(Await(PlayFab().GetUserData({})).Data.at("Stats").Value, large);
    EXPECT_EQ(PlayFabFailure(PlayFab().GetStoreItems({"Nowhere"})).error, PlayFabErrorCode::StoreNotFound);

    const CollectionReference users = Store().Collection("users");
    Await(users.Document("é ?#").Set({{"gems", 5}}));
    EXPECT_EQ(Await(users.Document("é ?#").Get()).TryGet<int>("gems"), 5);
    EXPECT_EQ(Await(users.GetWhereEqualTo("gems", 5)).size(), 1u);
    EXPECT_TRUE(server->backend.Document("game", "users/é ?#").is_object());

    Await(Services().remoteConfig.Fetch());
    Services().remoteConfig.Activate();
    EXPECT_EQ(Services().remoteConfig.Value("KEY"), "value");

    Content("storage/bundles/a.b", large);
    std::set<std::int64_t> progress;
    const auto note = [&](DownloadState state) { progress.insert(state.bytesTransferred); };
    EXPECT_EQ(Await(Services().storage.Download("bundles/a.b", note)), large);
    EXPECT_GT(progress.size(), 2u);

    EXPECT_EQ(server->backend.journal.Read(Service::Amplitude).size(), 1u);
    EXPECT_TRUE(Services().embedded.journal.Read(Service::Amplitude).empty());
}

TEST_F(LoopbackTest, ASilentServerTimesOutAndAnAbsentOneRefuses) {
    server->silent = true;
    const double start = Time::Real();
    EXPECT_EQ(FirebaseFailure(Services().remoteConfig.Fetch()), FirebaseErrorCode::DeadlineExceeded);
    EXPECT_NEAR(Time::Real() - start, 10, 0.1);
    Wait(0.2);
    EXPECT_EQ(server->OpenConnections(), 0u);

    server->StopListening();
    EXPECT_EQ(FirebaseFailure(Services().remoteConfig.Fetch()), FirebaseErrorCode::Unavailable);
    EXPECT_EQ(PlayFabFailure(PlayFab().LoginWithCustomID({"player", true})).error, PlayFabErrorCode::ConnectionError);
}

TEST_F(LoopbackTest, AnInstallKeepsItsFirebaseUsersFromRunToRun) {
    const auto users = [this] {
        return std::pair(Await(Services().game.auth.SignInAnonymously()).userId,
                         Await(Services().norvik.auth.SignInAnonymously()).userId);
    };
    const auto first = users();
    Restart();
    EXPECT_EQ(users(), first);
    EXPECT_EQ(server->backend.FirebaseUserCount("game"), 1);
    EXPECT_EQ(server->backend.FirebaseUserCount("norvik"), 1);

    // Only the refresh token is kept, enciphered and for the user alone.
    for (const char* name : {"firebase-default-user", "firebase-norvik-user"}) {
        const Path file = DataFolder::PathOf(name);
        EXPECT_EQ(std::filesystem::status(file).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write)
            << name;
        const Json kept = ParseJson(Cipher::FromBase64(Files::Read(file)).value());
        EXPECT_THAT(kept.at("projectId"), testing::AnyOf("game", "norvik"));
        EXPECT_FALSE(Contains(Files::Read(file), kept.at("refreshToken").get<std::string>()));
    }

    // A refusal is logged with the service's answer, and only then is a user signed up anew.
    server->backend.database.Run("DELETE FROM auth_users WHERE project = 'game'");
    Restart();
    EXPECT_NE(users().first, first.first);
    EXPECT_EQ(users().second, first.second);
    EXPECT_EQ(server->backend.FirebaseUserCount("game"), 1);
    EXPECT_THAT(logged, testing::Contains(testing::HasSubstr(
                            "Firebase Default: the refresh of the anonymous user was refused (HTTP 400 "
                            "INVALID_ARGUMENT INVALID_REFRESH_TOKEN); signing up anew")));
}

TEST_F(LoopbackTest, FirebaseAuthenticationTakesTheDocumentedFormsAndRefusesOthersAsTheServiceDoes) {
    const auto signUp = [&](std::string key, bool inHeader) {
        WebRequest request{.method = "POST",
                           .url = "auth/v1/accounts:signUp" + (inHeader ? "" : "?key=" + key),
                           .headers = {{"Content-Type", "application/json"}},
                           .body = R"({"returnSecureToken": true})"};
        if (inHeader) request.headers["X-Goog-Api-Key"] = key;
        return Exchange(request);
    };
    const Json signedUp = signUp("embedded-game", false);
    ASSERT_EQ(signedUp.at("status"), 200);
    EXPECT_EQ(signUp("embedded-game", true).at("status"), 200);
    const std::string token = signedUp.at("body").at("refreshToken");

    const auto refresh = [&](std::string type, std::string body) {
        return Exchange({.method = "POST",
                         .url = "auth/v1/token?key=embedded-game",
                         .headers = {{"Content-Type", type}},
                         .body = std::move(body)});
    };
    const Json refreshed =
        refresh("application/x-www-form-urlencoded", "grant_type=refresh_token&refresh_token=" + token);
    ASSERT_EQ(refreshed.at("status"), 200);
    EXPECT_EQ(refreshed.at("body").at("user_id"), signedUp.at("body").at("localId"));
    EXPECT_EQ(refreshed.at("body").at("token_type"), "Bearer");
    EXPECT_EQ(refreshed.at("body").at("project_id"), "game");

    const std::string jsonRefresh = ToText({{"grant_type", "refresh_token"}, {"refresh_token", token}});
    const std::pair<Json, std::pair<int, const char*>> refusals[] = {
        {signUp("", true), {403, "PERMISSION_DENIED"}},
        {signUp("wrong", false), {400, "API key not valid. Please pass a valid API key."}},
        {refresh("application/json", jsonRefresh), {400, "MISSING_GRANT_TYPE"}},
        {refresh("application/x-www-form-urlencoded", "grant_type=password&refresh_token=" + token),
         {400, "INVALID_GRANT_TYPE"}},
        {refresh("application/x-www-form-urlencoded", "grant_type=refresh_token"), {400, "MISSING_REFRESH_TOKEN"}},
        {refresh("application/x-www-form-urlencoded", "grant_type=refresh_token&refresh_token=x" + token),
         {400, "INVALID_REFRESH_TOKEN"}},
    };
    for (const auto& [answer, expected] : refusals) {
        const auto& [status, text] = expected;
        EXPECT_EQ(answer.at("status"), status) << text;
        const Json& error = answer.at("body").at("error");
        EXPECT_EQ(error.at("code"), status) << text;
        EXPECT_EQ(error.at("status"), status == 400 ? "INVALID_ARGUMENT" : "PERMISSION_DENIED") << text;
        if (status == 400) EXPECT_EQ(error.at("message"), text);
    }
}

TEST_F(LoopbackTest, ATitleRefusesTheCallsThatItsApiFeaturesKeepFromGameClients) {
    const char* features[] = {"AllowClientToAddVirtualCurrency", "AllowClientToSubtractVirtualCurrency",
                              "AllowClientToPostPlayerStatistics"};
    // With none of them, as on a new title, then with each alone.
    for (int allowed = -1; allowed < std::ssize(features); ++allowed) {
        const std::string setting = allowed < 0 ? "" : fmt::format(R"("{}": true)", features[allowed]);
        Content("playfab/title.json", fmt::format(R"({{"Currencies": ["GE"], "ApiFeatures": {{{}}}}})", setting));
        server.emplace(folder / fmt::format("title{}.sqlite", allowed), Package::Root() / "backend");
        Restart();
        Login();

        const auto check = [&](int call, const auto& task) {
            if (call == allowed) {
                EXPECT_NO_THROW(Await(task)) << features[call];
                return;
            }
            const PlayFabError refusal = PlayFabFailure(task);
            EXPECT_EQ(refusal.error, PlayFabErrorCode::APINotEnabledForGameClientAccess) << features[call];
            EXPECT_EQ(refusal.errorName, "APINotEnabledForGameClientAccess");
            EXPECT_EQ(refusal.httpCode, 400);
            EXPECT_EQ(refusal.httpStatus, "BadRequest");
        };
        check(0, PlayFab().AddUserVirtualCurrency({"GE", 5}));
        check(1, PlayFab().SubtractUserVirtualCurrency({"GE", 5}));
        check(2, PlayFab().UpdatePlayerStatistics({{{"GamesWon", 1}}}));
    }
}

TEST_F(AmplitudeLoopbackTest, TheEventsThatTheServiceRefusesAreTakenOutAndTheRestOfTheirBatchSent) {
    // As a damaged queue can hold them: no type, no id, no object at all.
    Json queued = Json::array();
    for (int i = 0; i < 20; ++i) queued.push_back({{"event_type", fmt::format("e{}", i)}, {"device_id", "device-1"}});
    queued[2].erase("event_type");
    queued[9].erase("device_id");
    queued[15] = "garbled";
    Files::Write(DataFolder::PathOf("amplitude-queue.json"), ToText(queued));
    Init();

    std::vector<std::string> expected;
    for (int i = 0; i < 20; ++i) {
        if (i != 2 && i != 9 && i != 15) expected.push_back(fmt::format("e{}", i));
    }
    EXPECT_EQ(ArrivedAfter(1), expected);
    EXPECT_THAT(UploadSizes(), ElementsAre(20, 17));

    // A refusal that names no event refuses the batch as a whole, which is not sent again.
    Endpoints keyless = Loopback();
    keyless.amplitude.apiKey.clear();
    Restart(keyless);
    Amplitude().Init("", "player");
    Amplitude().LogEvent("unkeyed");
    EXPECT_THAT(ArrivedAfter(10), IsEmpty());
    Restart();
    Init();
    EXPECT_THAT(ArrivedAfter(1), IsEmpty());
    EXPECT_THAT(UploadSizes(), ElementsAre(20, 17, 1));
}

TEST_F(AmplitudeLoopbackTest, ABatchOverTheLimitGoesInHalvesAndAnEventOverItAloneIsDropped) {
    Init();
    const std::string large(60'000, 'x');
    for (int i = 0; i < 20; ++i) Amplitude().LogEvent(fmt::format("e{}", i), {{"text", large}});
    const std::vector<std::string> arrived = ArrivedAfter(10);
    ASSERT_EQ(arrived.size(), 20u);
    EXPECT_EQ(arrived.front(), "e0");
    EXPECT_EQ(arrived.back(), "e19");
    EXPECT_THAT(UploadSizes(), ElementsAre(20, 10, 10));

    Amplitude().LogEvent("huge", {{"text", std::string(1'100'000, 'x')}});
    Amplitude().LogEvent("after");
    EXPECT_THAT(ArrivedAfter(10), ElementsAre("after"));
}

TEST_F(AmplitudeLoopbackTest, AThrottledDeviceWaitsHalfAMinuteAndOutagesAreStillRetriedSooner) {
    Init();
    Services().faults.Set(Service::Amplitude, Fault::Throttled);
    Amplitude().LogEvent("throttled");
    Wait(1);
    Services().faults.Set(Service::Amplitude, Fault::Up);
    EXPECT_THAT(ArrivedAfter(20), IsEmpty());
    EXPECT_THAT(ArrivedAfter(10), ElementsAre("throttled"));

    Services().faults.Set(Service::Amplitude, Fault::Error);
    Amplitude().LogEvent("failed");
    Wait(1);
    Services().faults.Set(Service::Amplitude, Fault::Up);
    EXPECT_THAT(ArrivedAfter(2), ElementsAre("failed"));
}

TEST_F(AmplitudeLoopbackTest, ABatchCutOffByAQuitArrivesOnce) {
    Init();
    Amplitude().LogEvent("won");
    // Quits once the server has taken the batch, before its answer reaches the client.
    for (int frame = 0; frame < 100 && server->backend.journal.Read(Service::Amplitude).empty(); ++frame) {
        BackendTest::StepOnce();
        server->Poll();
    }
    Restart();
    Init();
    EXPECT_THAT(ArrivedAfter(1), ElementsAre("won"));
    EXPECT_THAT(UploadSizes(), ElementsAre(1, 1));
}

TEST_F(AmplitudeLoopbackTest, EventsSayWhichAppVersionPlatformAndLanguageSentThem) {
    Device::SetLocale(Locale::Parse("fr-CA"));
    Init();
    Amplitude().LogEvent("opened");
    Amplitude().SetUserProperty("Segment", "New");
    Wait(1);

    const std::string platform = Split(Device::OperatingSystem(), ' ').front();
    for (const Json& events : Uploads()) {
        for (const Json& event : events) {
            SCOPED_TRACE(ToText(event));
            EXPECT_EQ(event.value("platform", ""), platform);
            EXPECT_EQ(event.value("os_name", ""), ToLower(platform));
            EXPECT_EQ(event.value("app_version", ""), "2.1.0");
            EXPECT_EQ(event.value("language", ""), "fr");
            EXPECT_EQ(event.value("library", ""), "gin-rummy/2.1.0");
        }
    }
    EXPECT_THAT(UploadSizes(), ElementsAre(2));
}

}  // namespace
}  // namespace Backend
