#include "player/playfab/pf_authentication.h"

#include <algorithm>
#include <ranges>

#include "backend/playfab/playfab_error.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/states/start_states.h"
#include "foundation/states/state_manager.h"
#include "platform/core/format.h"
#include "platform/core/strings.h"
#include "platform/host/device.h"
#include "platform/io/preferences.h"

namespace Norvik {
namespace {

/// No address is longer.
constexpr std::size_t LongestEmail = 254;
constexpr std::size_t ShortestTopLevelDomain = 2;
constexpr std::size_t LongestTopLevelDomain = 17;

bool IsAsciiAlphanumeric(char c) {
    return IsAsciiLetter(c) || IsAsciiDigit(c);
}

/// Letters and digits, with single '+', '-', '_' or '.' between them: "ann", "a.b-c+d".
bool IsMailbox(std::string_view text) {
    bool afterAlphanumeric = false;
    for (const char c : text) {
        if (IsAsciiAlphanumeric(c)) {
            afterAlphanumeric = true;
        } else if (afterAlphanumeric && std::string_view("+-_.").find(c) != std::string_view::npos) {
            afterAlphanumeric = false;
        } else {
            return false;
        }
    }
    return afterAlphanumeric;
}

/// Labels that begin with a letter or a digit and go on with those, '-' and '_', then a top-level domain of letters
/// and digits alone: "mail.example.co.uk", "d-1.io".
bool IsDomain(std::string_view text) {
    const std::size_t lastDot = text.rfind('.');
    if (lastDot == std::string_view::npos || lastDot == 0) return false;
    const std::string_view topLevel = text.substr(lastDot + 1);
    if (topLevel.size() < ShortestTopLevelDomain || topLevel.size() > LongestTopLevelDomain ||
        !std::ranges::all_of(topLevel, IsAsciiAlphanumeric)) {
        return false;
    }
    for (const auto label : std::views::split(text.substr(0, lastDot), '.')) {
        if (label.empty() || !IsAsciiAlphanumeric(label.front()) ||
            !std::ranges::all_of(label, [](char c) { return IsAsciiAlphanumeric(c) || c == '-' || c == '_'; })) {
            return false;
        }
    }
    return true;
}

/// The detail shown for a refused login.
std::string LoginErrorDetail(const Backend::PlayFabError& error) {
    using Backend::PlayFabErrorCode;
    switch (error.error) {
        case PlayFabErrorCode::InvalidParams:
            if (error.errorDetails.contains("Password")) return "Invalid Password";
            if (error.errorDetails.contains("Username")) return "Invalid Username";
            break;
        case PlayFabErrorCode::AccountNotFound:
            return "Account Not Found, you must have a linked PlayFab account. Start by registering a new account or "
                   "using your device id";
        case PlayFabErrorCode::AccountBanned: return "Account Banned";
        case PlayFabErrorCode::InvalidUsernameOrPassword: return "Invalid Username or Password";
        case PlayFabErrorCode::InvalidUsername: return "Invalid Username";
        default: break;
    }
    return Format("Error {0}: {1}", error.httpCode, error.errorMessage);
}

}  // namespace

void PF_Authentication::RaiseLoginSuccessEvent(const std::string& details, MessageDisplayStyle style) {
    OnLoginSuccess->Raise(details, style);
}

void PF_Authentication::RaiseLoginFailedEvent(const std::string& details, MessageDisplayStyle style) {
    OnLoginFail->Raise(details, style);
}

bool PF_Authentication::GetDeviceId(bool /*silent*/) {
    if (CheckForSupportedMobilePlatform()) {
        *android_id = Device::UniqueId();
        return true;
    }
    *custom_id = Device::UniqueId();
    return false;
}

bool PF_Authentication::CheckForSupportedMobilePlatform() {
    return false;
}

Task<> PF_Authentication::LinkDeviceId() {
    if (!GetDeviceId(false)) co_return;
    Backend::PlayFabClient& client = Backend::Services::instance().playFab;
    try {
        if (!android_id->empty()) {
            Debug::Log("Linking Android");
            co_await client.LinkAndroidDeviceID({.AndroidDeviceId = *android_id});
        } else if (!ios_id->empty()) {
            Debug::Log("Linking iOS");
            co_await client.LinkIOSDeviceID({.DeviceId = *ios_id});
        }
    } catch (const Backend::PlayFabException& refusal) {
        PF_Bridge::RaiseCallbackError("Unable to link device: " + refusal.error.errorMessage,
                                      PlayFabAPIMethods::LinkDeviceID, MessageDisplayStyle::error);
    }
}

void PF_Authentication::UnlinkDeviceId() {
    GetDeviceId(false);
}

void PF_Authentication::Logout() {
    RaiseLoginFailedEvent("Logout", MessageDisplayStyle::none);
    android_id->clear();
    ios_id->clear();
    custom_id->clear();
    for (const char* key : {"LinkedFacebook", "LastDeviceIdUsed", "TitleId"}) Preferences::DeleteKey(key);
    *isLoggedOut = true;
    StateManager::instance().SetState<LoadingState>();
}

void PF_Authentication::OnLoginResult(const Backend::LoginResult& /*result*/) {
    PF_Bridge::RaiseCallbackSuccess("", PlayFabAPIMethods::GenericLogin, MessageDisplayStyle::none);
    RaiseLoginSuccessEvent("Logged in", MessageDisplayStyle::success);
}

void PF_Authentication::OnLoginError(const Backend::PlayFabError& error) {
    PF_Bridge::RaiseCallbackError(error.errorMessage, PlayFabAPIMethods::GenericLogin, MessageDisplayStyle::none);
    RaiseLoginFailedEvent(LoginErrorDetail(error), MessageDisplayStyle::error);
}

void PF_Authentication::OnRegisterResult() {
    RaiseLoginSuccessEvent("New Account Registered", MessageDisplayStyle::none);
}

// One pass over the text: a pattern with nested repetitions took time that multiplied with each further word.
bool PF_Authentication::ValidateEmail(const std::string& em) {
    const std::size_t at = em.find('@');
    if (em.size() > LongestEmail || at == std::string::npos) return false;
    const std::string_view text(em);
    return IsMailbox(text.substr(0, at)) && IsDomain(text.substr(at + 1));
}

bool PF_Authentication::ValidatePassword(const std::string& p1, const std::string& p2) {
    return p1 == p2 && p1.size() > 5;
}

}  // namespace Norvik
