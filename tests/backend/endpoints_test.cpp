#include "backend_test.h"

namespace Backend {
namespace {

class EndpointsTest : public testing::Test {
protected:
    Endpoints Load(std::string_view text) {
        Files::Write(folder / "services.json", text);
        return Endpoints::Load(folder / "services.json");
    }

    TemporaryFolder folder;
    Runtime runtime;
};

TEST_F(EndpointsTest, NamedServicesAreRealAndTheOthersStayEmbedded) {
    const Endpoints endpoints = Load(R"({
        "playfab": {"titleId": "AB12"},  // comments are allowed
        "firebase": {"norvik": {"projectId": "shared", "apiKey": "key", "appId": "app"}},
        "consent": {"address": "https://consent.example.com/v2", "apiKey": "key"}})");
    EXPECT_EQ(endpoints.ServiceAt("https://AB12.playfabapi.com/Client/GetUserData"), Service::PlayFab);
    EXPECT_EQ(endpoints.ServiceAt("https://securetoken.googleapis.com/v1/token"), Service::Auth);
    EXPECT_EQ(endpoints.ServiceAt("https://elsewhere.example.com/a.png"), Service::Web);
    EXPECT_EQ(endpoints.consent.address, "https://consent.example.com/v2/");
    EXPECT_TRUE(endpoints.game.firestoreAddress.starts_with(EmbeddedRoot));
    EXPECT_FALSE(endpoints.liveWeb);
}

TEST_F(EndpointsTest, ABadFileIsExplainedWithoutQuotingItsKeys) {
    using testing::HasSubstr;
    const std::pair<const char*, const char*> cases[] = {
        {R"({"consent": {"apiKey": "SECRET)", "services.json: malformed JSON at byte"},
        {"[]", "expected an object"},
        {R"({"playfap": {}})", "playfap: unknown name; expected one of amplitude, consent"},
        {R"({"playfab": {"titleId": ""}})", "playfab: titleId: a value is required"},
        {R"({"firebase": {"game": {"projectId": 7}}})", "firebase: game: projectId: expected a text"},
        {R"({"consent": {"address": "http://example.com/SECRET", "apiKey": "SECRET"}})", "address: expected an https"},
        {R"({"probe": {"address": "http://localhost:1@example.com/"}})", "address: expected an https"},
    };
    for (const auto& [text, complaint] : cases) {
        EXPECT_THAT([&] { Load(text); },
                    testing::ThrowsMessage<ServicesFileError>(AllOf(HasSubstr(complaint), Not(HasSubstr("SECRET")))));
    }
    EXPECT_THROW(Endpoints::Load(folder / "missing.json"), ServicesFileError);
}

}  // namespace
}  // namespace Backend
