/*
 * Gets an invite link from the attribution library, turns its callback into something a coroutine
 * can wait for, and shares the link with a localized message. A request raises a flag and polls
 * it; the callbacks, which arrive through the receiver, store their result and lower it. The link
 * and the error text are shared by all requests, so one invite runs at a time.
 */
#include "analytics/attribution/appsflyer_invite_controller.h"

#include "analytics/attribution/appsflyer_callback_receiver.h"
#include "backend/local/share_sheet.h"
#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "foundation/logging/guard.h"
#include "foundation/settings/game_settings.h"
#include "foundation/settings/project_settings.h"
#include "player/user_data.h"
#include "ui/localization/localization_controller.h"

namespace Norvik::inline Analytics {
namespace {

constexpr double LinkTimeoutSeconds = 10;

std::string InviteMessage() {
    return NV_LocalizationController::GetString(
        NV_Localization_Key::NV_ShareApp_Message, NV_GameSettings::gameName(),
        NV_LocalizationController::GetString(NV_ProjectSettings::gameSettings().gameTypeKey));
}

}  // namespace

void AppsFlyerInviteController::Initialize() {
    AppsflyerCallbackReceiver::instance().SetUserInviteCallbackListener(this);
}

Task<> AppsFlyerInviteController::Invite(std::string origin) {
    // A second tap gets a finished task, not the running one, so its caller does not wait for the
    // share sheet.
    if (invite.IsRunning()) return Completed();
    invite = ShareInvite(std::move(origin));
    return invite;
}

Task<> AppsFlyerInviteController::ShareInvite(std::string origin) {
    // Repeated for each invite, which does no harm: the receiver has one slot, and this object
    // replaces itself there.
    Initialize();
    std::string link = co_await GenerateUserInviteLinkTimeout(LinkTimeoutSeconds);
    // A timeout, a reported failure and an exception all end up here as an empty link. After a
    // timeout with no answer, lastError is still empty and the message ends at the colon.
    if (link.empty()) {
        Debug::LogException(std::runtime_error("Couldn't create invite link: " + lastError), ExceptionSource::NV);
        link = NV_ProjectSettings::gameSettings().hyqShareLinkFallback;
    }
    Attempt([&] {
        Backend::Services::instance().shareSheet->Share("", InviteMessage() + "\n" + link);
        // Comes after Share, so a share that throws is not counted.
        UserData::userStats().OnNativeShareWithInviteTriggered(origin);
    });
}

Task<std::string> AppsFlyerInviteController::GenerateUserInviteLinkTimeout(double secondsTimeout) {
    const Task<std::string> request = GenerateUserInviteLink();
    try {
        co_return co_await WithTimeout(request, secondsTimeout);
    } catch (const TimedOut&) {
        // The request is a task of its own that waits for the flag without a limit, so it is ended
        // here along with the wait for it.
        request.Stop();
        Debug::LogException(LoggedException("TimedOut", "The operation has timed out"));
    } catch (const std::exception& error) {
        Debug::LogException(error);
    }
    co_return "";
}

Task<std::string> AppsFlyerInviteController::GenerateUserInviteLink() {
    // The flag is raised and the old results are cleared before the library is asked. Done
    // afterwards, this would wipe out an answer that came during the call, and the wait below
    // would not end.
    generatingUserInvite = true;
    userInviteLink.clear();
    lastError.clear();
    Backend::Services::instance().attribution->GenerateUserInviteLink(
        {{"channel", "unspecified"}, {"campaign", "in_app_invite"}, {"HYQID", UserData::uniqueId().HYQID}},
        AppsflyerCallbackReceiver::instance());
    co_await Until([this] { return !generatingUserInvite; });
    co_return userInviteLink;
}

void AppsFlyerInviteController::onInviteLinkGenerated(const std::string& link) {
    // Stored before the flag is lowered, since the waiting request reads the link once the flag is
    // down.
    userInviteLink = link;
    generatingUserInvite = false;
    Debug::LogWarning("InviteGenerated: " + link);
}

void AppsFlyerInviteController::onInviteLinkGeneratedFailure(const std::string& error) {
    lastError = error;
    generatingUserInvite = false;
    Debug::LogWarning("Invite failed to generate: " + error);
}

}  // namespace Norvik::inline Analytics
