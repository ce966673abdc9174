#include <csignal>

#include <sys/resource.h>

#include "backend/embedded/content.h"
#include "backend_test.h"

namespace Backend {
namespace {

using testing::Contains;
using testing::HasSubstr;

/// While it lives, no file can grow: to a writer, the disk is full.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &before);
        const rlimit none{0, before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, handler);
    }

private:
    rlimit before{};
    void (*handler)(int) = std::signal(SIGXFSZ, SIG_IGN);
};

class EmbeddedServerTest : public BackendTest {
protected:
    static Path DatabaseFile() { return DataFolder::PathOf("backend.sqlite"); }

    WebResponse Consent(std::string resource, std::string body = {}, std::string key = "key") {
        return Await(Web::Send({.method = body.empty() ? "GET" : "POST",
                                .url = Services().endpoints.consent.address + resource,
                                .headers = {{"ApiKey", key}},
                                .body = body}));
    }
};

TEST(ShippedContent, SeedsWithoutFault) {
    const Runtime runtime;
    Database database = Database::InMemory();
    CreateTables(database);
    SeedContent(database, Package::Root() / "backend");
    EXPECT_EQ(ContentFile(database, "playfab/title")["PrimaryCatalog"], "Main");
}

TEST_F(EmbeddedServerTest, ChangedContentArrivesAndThePlayersRowsStay) {
    Content("firestore/game/notes.json", R"({"changed": {"v": 1}, "removed": {"v": 1}, "written": {"v": 1}})");
    Content("playfab/players/rivals.json", R"({"A": {"Statistics": {"Won": 9}}})");
    Restart();
    Login();
    Await(PlayFab().UpdatePlayerStatistics({{{"Won", 2}}}));
    Await(Store().Collection("notes").Document("written").Set({{"v", 7}}));

    Content("firestore/game/notes.json", R"({"changed": {"v": 2}, "written": {"v": 2}})");
    Content("playfab/players/rivals.json", "{}");
    Restart();
    EmbeddedServer& server = Services().embedded;
    EXPECT_EQ(server.Document("game", "notes/changed")["v"], 2);
    EXPECT_EQ(server.Document("game", "notes/written")["v"], 7);
    EXPECT_TRUE(server.Document("game", "notes/removed").is_null());
    EXPECT_FALSE(Login().NewlyCreated);
    const auto board = Await(PlayFab().GetLeaderboard({"Won"})).Leaderboard;
    ASSERT_EQ(board.size(), 1u);
    EXPECT_EQ(board[0].StatValue, 2);
}

TEST_F(EmbeddedServerTest, FaultyContentIsNamedAndTheOldContentStays) {
    Content("remote_config/a.json", R"({"KEY": 1})");
    Restart();
    Content("remote_config/a.json", R"({"KEY": 2})");
    Content("remote_config/b.json", R"({"KEY": 3})");
    Restart();
    EXPECT_THAT(logged, Contains(HasSubstr("remote_config/b.json: another file also sets KEY")));
    EXPECT_EQ(MergedContent(Services().embedded.database, RemoteConfigFolder)["KEY"], "1");
}

TEST_F(EmbeddedServerTest, ADamagedFileIsSetAside) {
    const Path file = folder / "other.sqlite";
    for (const std::size_t offset : {0, 4096 * 3}) {
        EmbeddedServer(file, Package::Root() / "backend").SetRemoteConfig("KEY", "value");
        const std::string damaged = Files::Read(file).replace(offset, 4096, 4096, 'x');
        Files::Write(file, damaged);

        EmbeddedServer(file, Package::Root() / "backend").SetDocument("game", "a/b", Json::object());
        EXPECT_EQ(Files::Read(file.string() + ".damaged"), damaged);
        EXPECT_TRUE(EmbeddedServer(file, Package::Root() / "backend").Document("game", "a/b").is_object());
    }
}

TEST_F(EmbeddedServerTest, AFullDiskFailsWritesButStopsNothing) {
    Login();
    {
        const FullDisk full;
        EXPECT_EQ(PlayFabFailure(PlayFab().UpdateUserData({{{"a", "b"}}})).httpCode, 503);
        Services().embedded.journal.Write(Service::Ads, "event");
        Await(Services().remoteConfig.Fetch());
    }
    Await(PlayFab().AddUserVirtualCurrency({"GE", 5}));
    {
        const FullDisk full;
        EmbeddedServer fresh(folder / "fresh.sqlite", Package::Root() / "backend");
        fresh.SetDocument("game", "a/b", Json::object());
    }
    EXPECT_THAT(logged, Contains(HasSubstr("in memory only")));
    Restart();
    EXPECT_FALSE(Login().NewlyCreated);
}

TEST_F(EmbeddedServerTest, TheWriteAheadLogStaysSmallAndIsEmptiedAtQuit) {
    const auto logSize = [] {
        std::error_code absent;
        const auto size = std::filesystem::file_size(DatabaseFile().string() + "-wal", absent);
        return absent ? 0 : size;
    };
    const Json details = {{"text", std::string(8000, 'x')}};
    std::uintmax_t largest = 0;
    for (int i = 0; i < 1000; ++i) {
        Services().embedded.journal.Write(Service::Ads, "event", "e", details);
        largest = std::max(largest, logSize());
    }
    EXPECT_LE(largest, 1u << 20);

    // The last connection to close would empty the log by itself; here another copy of the app still has it open.
    const Database other(DatabaseFile());
    Restart();
    EXPECT_EQ(logSize(), 0u);
}

TEST_F(EmbeddedServerTest, NoTicketOrTokenReachesTheDiskOrTheLog) {
    const std::string token = Await(Services().game.auth.IdToken());
    const WebResponse login = Await(Web::Send({.method = "POST",
                                               .url = Services().endpoints.playFab.address + "Client/LoginWithCustomID",
                                               .body = R"({"TitleId": "t", "CustomId": "c", "CreateAccount": true})"}));
    const std::string ticket = ParseJson(login.body)["data"]["SessionTicket"];
    Await(Store().Collection("users").Document("me").Set({{"a", 1}}));
    Await(Services().remoteConfig.Fetch());

    std::string written = Join(logged, "\n");
    for (const std::string& name : Files::List(DataFolder::Root())) written += Files::Read(DataFolder::PathOf(name));
    for (const std::string& secret : {token, ticket, Services().endpoints.game.apiKey}) {
        EXPECT_EQ(written.find(secret), std::string::npos);
    }
}

TEST_F(EmbeddedServerTest, TheJournalKeepsItsNewestEntries) {
    Journal& journal = Services().embedded.journal;
    for (int i = 0; i <= Journal::Capacity; ++i) journal.Write(Service::Ads, i % 2 ? "odd" : "even", std::to_string(i));
    EXPECT_EQ(journal.Read(Service::Ads).size(), std::size_t{Journal::Capacity});
    EXPECT_EQ(journal.Read(Service::Ads, "even").front().name, "2");
    EXPECT_TRUE(journal.Read(Service::Share).empty());
}

TEST_F(EmbeddedServerTest, KeepsConsentRecords) {
    Content("consent/legal_notices.json", R"([{"identifier": "term"}, {"identifier": "privacy_policy"}])");
    Restart();
    const auto record = [](bool general) {
        return ToText({{"id", nullptr}, {"subject", {{"id", "me"}}}, {"preferences", {{"general", general}}}});
    };
    EXPECT_EQ(Consent("consent", record(true), "").status, 403);
    EXPECT_EQ(Consent("consent", "{}").status, 400);
    EXPECT_EQ(Consent("consent", record(true)).body,
              R"({"id":"1","timestamp":"2026-03-04T12:00:00+00:00","subject_id":"me"})");
    Consent("consent", record(false));
    Consent("subjects", R"({"id": "other"})");

    const Json latest = ParseJson(Consent("consent?subject_id=me&limit=1").body);
    ASSERT_EQ(latest.size(), 1u);
    EXPECT_EQ(latest[0]["preferences"]["general"], false);
    EXPECT_EQ(Consent("subjects?id=me").body,
              R"([{"id":"me","preferences":{"general":{"value":false,"consent_id":"2"}}}])");
    EXPECT_EQ(Consent("legal_notices?identifier=term&limit=1").body, R"([{"identifier":"term"}])");
}

TEST_F(EmbeddedServerTest, LocatesTheDeviceInTheChosenRegion) {
    Content("geolocation/countries.json",
            R"({"US": {"name": "United States", "continent": "NA", "regions": {"CA": "California"}}})");
    Services::Start({.region = "US-CA"});
    const std::string url = Services().endpoints.geolocation.address + "json/";
    EXPECT_EQ(
        Await(Web::Send({.url = url + "?key=k"})).body,
        R"({"country_name":"United States","country_code":"US","region":"California","region_code":"CA","continent_code":"NA"})");
    EXPECT_EQ(Await(Web::Send({.url = url})).status, 403);
    Services().embedded.region = "ZZ";
    EXPECT_EQ(ParseJson(Await(Web::Send({.url = url + "?key=k"})).body)["country_code"], "ZZ");
}

TEST_F(EmbeddedServerTest, AnswersAnyOtherAddressFromTheWebFolderOnly) {
    Content("web/promo/a.png", "picture");
    Content("web/share/b.png", "picture");
    for (const char* url : {"https://backend.invalid/web/promo/a.png", "https://images.example.com/promo/a.png?v=2",
                            "https://images.example.com/share/b.png"}) {
        EXPECT_EQ(Await(Web::Send({.url = url})).body, "picture") << url;
    }
    for (const char* url : {"https://example.com/", "https://example.com/probe/",
                            "https://backend.invalid/web/..%2Fplayfab%2Ftitle.json"}) {
        EXPECT_EQ(Await(Web::Send({.url = url})).status, 404) << url;
    }
}

}  // namespace
}  // namespace Backend
