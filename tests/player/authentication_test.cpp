#include <chrono>
#include <regex>

#include "backend/playfab/playfab_error.h"
#include "foundation/states/start_states.h"
#include "foundation/states/state_manager.h"
#include "platform/host/device.h"
#include "platform/io/preferences.h"
#include "platform/io/web.h"
#include "player/player_test.h"
#include "player/playfab/pf_authentication.h"

namespace Norvik {
namespace {

using testing::ElementsAre;
using testing::Pair;

/// Counts what is sent, and answers nothing.
struct CountedRequests : WebTransport {
    Task<WebResponse> Send(WebRequest) override {
        ++sent;
        co_return WebResponse{};
    }

    int sent = 0;
};

class Authentication : public PlayerTest {
protected:
    using Report = std::pair<std::string, MessageDisplayStyle>;

    Authentication() {
        PF_Authentication::OnLoginSuccess->Add(*this, [this](const std::string& details, MessageDisplayStyle style) {
            successes.emplace_back(details, style);
        });
        PF_Authentication::OnLoginFail->Add(*this, [this](const std::string& details, MessageDisplayStyle style) {
            failures.emplace_back(details, style);
        });
    }

    std::vector<Report> successes;
    std::vector<Report> failures;
};

TEST_F(Authentication, OnTheDesktopTheDeviceIdIsTheCustomOneAndNothingIsLinked) {
    EXPECT_FALSE(PF_Authentication::CheckForSupportedMobilePlatform());
    EXPECT_FALSE(PF_Authentication::GetDeviceId(true));
    EXPECT_EQ(*PF_Authentication::custom_id, Device::UniqueId());
    EXPECT_EQ(*PF_Authentication::android_id, "");

    const auto transport = std::make_shared<CountedRequests>();
    Web::SetTransport(transport);
    Await(PF_Authentication::LinkDeviceId());
    EXPECT_EQ(transport->sent, 0);
}

TEST_F(Authentication, LoggingOutForgetsTheAccountAndLoadsAnew) {
    PF_Authentication::GetDeviceId(false);
    for (const char* key : {"LinkedFacebook", "LastDeviceIdUsed", "TitleId", "Kept"}) Preferences::SetInt(key, 1);
    PF_Authentication::Logout();

    EXPECT_THAT(failures, ElementsAre(Pair("Logout", MessageDisplayStyle::none)));
    EXPECT_EQ(*PF_Authentication::custom_id, "");
    EXPECT_TRUE(*PF_Authentication::isLoggedOut);
    for (const char* key : {"LinkedFacebook", "LastDeviceIdUsed", "TitleId"}) EXPECT_FALSE(Preferences::HasKey(key));
    EXPECT_TRUE(Preferences::HasKey("Kept"));
    EXPECT_TRUE(StateManager::instance().IsIn<LoadingState>());
}

TEST_F(Authentication, ALoginAnswerIsToldWithTheDetailOfItsRefusal) {
    using Backend::PlayFabErrorCode;
    const auto refusal = [](PlayFabErrorCode code, std::string detail = "") {
        Backend::PlayFabError error{.error = code, .errorMessage = "Refused", .httpCode = 400};
        if (!detail.empty()) error.errorDetails[detail] = {"wrong"};
        return error;
    };
    const std::pair<Backend::PlayFabError, const char*> cases[] = {
        {refusal(PlayFabErrorCode::InvalidParams, "Password"), "Invalid Password"},
        {refusal(PlayFabErrorCode::InvalidParams, "Username"), "Invalid Username"},
        {refusal(PlayFabErrorCode::InvalidParams), "Error 400: Refused"},
        {refusal(PlayFabErrorCode::AccountNotFound),
         "Account Not Found, you must have a linked PlayFab account. Start by registering a new account or using "
         "your device id"},
        {refusal(PlayFabErrorCode::AccountBanned), "Account Banned"},
        {refusal(PlayFabErrorCode::InvalidUsernameOrPassword), "Invalid Username or Password"},
        {refusal(PlayFabErrorCode::InvalidUsername), "Invalid Username"},
        {refusal(PlayFabErrorCode::ServiceUnavailable), "Error 400: Refused"},
    };
    std::vector<std::string> bridged;
    PF_Bridge::OnPlayFabCallbackError->Add(
        *this, [&](const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle) {
            if (method == PlayFabAPIMethods::GenericLogin) bridged.push_back(details);
        });
    for (const auto& [error, detail] : cases) {
        failures.clear();
        PF_Authentication::OnLoginError(error);
        EXPECT_THAT(failures, ElementsAre(Pair(detail, MessageDisplayStyle::error)));
    }
    EXPECT_EQ(bridged, std::vector<std::string>(std::size(cases), "Refused"));

    PF_Authentication::OnLoginResult({.PlayFabId = "P"});
    PF_Authentication::OnRegisterResult();
    ASSERT_EQ(successes.size(), 2U);
    EXPECT_EQ(successes[0].second, MessageDisplayStyle::success);
    EXPECT_EQ(successes[1], Report("New Account Registered", MessageDisplayStyle::none));
}

TEST_F(Authentication, ChecksAnEmailAndAPassword) {
    // The rule as a pattern once was; the check must give its answers on addresses that it could match in time.
    const std::regex earlierRule(
        R"(^([0-9a-zA-Z]([\+\-_\.][0-9a-zA-Z]+)*)+@(([0-9a-zA-Z][-\w]*[0-9a-zA-Z]*\.)+[a-zA-Z0-9]{2,17})$)");
    const std::pair<std::string, bool> cases[] = {
        {"ann@example.com", true},
        {"a.b-c+d@mail.example.co.uk", true},
        {"x9@d-1.io", true},
        {"A_B@EXAMPLE.COM", true},
        {"ann@my_host-.example.com", true},
        {"ann@example.abcdefghijklmnopq", true},
        {"0@0.00", true},
        {"", false},
        {"ann", false},
        {"ann@", false},
        {"@example.com", false},
        {"ann@example", false},
        {"a..b@example.com", false},
        {".ann@example.com", false},
        {"ann.@example.com", false},
        {"a+-b@example.com", false},
        {"ann@example.c", false},
        {"ann@example.abcdefghijklmnopqr", false},
        {"ann@.example.com", false},
        {"ann@-example.com", false},
        {"ann@example..com", false},
        {"ann@example.com.", false},
        {"ann@example.c-m", false},
        {"ann@bob@example.com", false},
        {"ann bob@example.com", false},
        {"ann@exa mple.com", false},
        {"ann!@example.com", false},
        {"\xC3\xA9@example.com", false},
    };
    for (const auto& [address, valid] : cases) {
        EXPECT_EQ(PF_Authentication::ValidateEmail(address), valid) << address;
        EXPECT_EQ(std::regex_match(address, earlierRule), valid) << address;
    }
    EXPECT_FALSE(PF_Authentication::ValidateEmail(std::string(300, 'a') + "@example.com"));

    // Each further word multiplied the time that the pattern took to refuse these, a second and more at this length.
    std::string longMailbox = "a", longDomain = "ann@";
    for (int word = 0; word < 10; ++word) {
        longMailbox += ".aaaaa";
        longDomain += "aaaaa.";
    }
    const auto started = std::chrono::steady_clock::now();
    EXPECT_FALSE(PF_Authentication::ValidateEmail(longMailbox + "!@example.com"));
    EXPECT_FALSE(PF_Authentication::ValidateEmail(longDomain + "!"));
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::milliseconds(100));
    EXPECT_FALSE(PF_Authentication::ValidateEmail(std::string(100000, 'a') + "@"));

    EXPECT_TRUE(PF_Authentication::ValidatePassword("secret", "secret"));
    EXPECT_FALSE(PF_Authentication::ValidatePassword("short", "short"));
    EXPECT_FALSE(PF_Authentication::ValidatePassword("secret1", "secret2"));
}

}  // namespace
}  // namespace Norvik
