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
    for (const char* good : {"ann@example.com", "a.b-c+d@mail.example.co.uk", "x9@d-1.io"}) {
        EXPECT_TRUE(PF_Authentication::ValidateEmail(good)) << good;
    }
    const std::string bads[] = {"",
                                "ann",
                                "ann@",
                                "@example.com",
                                "ann@example",
                                "a..b@example.com",
                                "ann@example.c",
                                std::string(300, 'a') + "@example.com"};
    for (const std::string& bad : bads) {
        EXPECT_FALSE(PF_Authentication::ValidateEmail(bad)) << bad;
    }
    // Far longer than any address, and still answered.
    EXPECT_FALSE(PF_Authentication::ValidateEmail(std::string(100000, 'a') + "@"));

    EXPECT_TRUE(PF_Authentication::ValidatePassword("secret", "secret"));
    EXPECT_FALSE(PF_Authentication::ValidatePassword("short", "short"));
    EXPECT_FALSE(PF_Authentication::ValidatePassword("secret1", "secret2"));
}

}  // namespace
}  // namespace Norvik
