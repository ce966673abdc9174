#include "foundation/online/online_manager.h"
#include "player/playfab/playfab_call.h"
#include "player/playfab/playfab_controller.h"
#include "player/playfab/raised_flag.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

/// The restore is given up after this many starts at which it failed, so that a read that can never succeed does not
/// hold the pushes back for good.
constexpr int RestoreTries = 3;

struct LoginState {
    bool trying = false;
    /// The latest login up to its answer, without the restore that may follow.
    Task<> request;
    /// A restore has failed in this run, which counts the start once.
    bool restoreFailed = false;
};

Static<LoginState> login;

Backend::PlayFabClient& Client() {
    return Backend::Services::instance().playFab;
}

bool IsOnline() {
    return NV_OnlineManager::instance().StableConnected();
}

std::optional<PendingRestore>& Pending() {
    return UserData::userStats().pendingRestore;
}

/// At the login's answer, before the id is stored: from then on nothing else tells that the preferences were lost.
void NoteAccount(bool newlyCreated) {
    const auto before = Pending();
    if (newlyCreated) {
        Pending().reset();  // a new account holds nothing to restore
    } else if (UserData::playfabPlayerId().empty() && !Pending()) {
        Pending().emplace();
    }
    if (Pending() != before) UserData::userStats().Save();
}

/// Answers whether the restore is given up.
bool CountFailedRestore() {
    if (!Pending()) return false;
    if (std::exchange(login->restoreFailed, true)) return false;
    const bool givenUp = ++Pending()->failedStarts >= RestoreTries;
    if (givenUp) {
        Debug::LogErrorFormat(
            "The progress on PlayFab could not be restored at {0} starts, and is given up: the local "
            "statistics replace it",
            RestoreTries);
        Pending().reset();
    }
    UserData::userStats().Save();
    return givenUp;
}

}  // namespace

bool PlayfabUtils::tryingToLogin() {
    return login->trying;
}

Task<bool> PlayfabUtils::CheckNetworkAndLogin(PlayFabAPIMethods targetOperation, bool silent) {
    if (login->trying) co_return false;
    const RaisedFlag trying(login->trying);
    if (!IsOnline()) {
        Debug::LogHandledException(PlayfabOperationNoInternetReachException(targetOperation));
        co_return false;
    }
    try {
        co_await Login(!silent);
        co_return true;
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::Unhandled);
        if (!silent) throw;
    }
    co_return false;
}

Task<> PlayfabUtils::Login(bool showLoadingPrompt) {
    if (Client().IsClientLoggedIn()) co_return;
    login->request = RequestLogin(showLoadingPrompt);
    co_await login->request;
    if (Pending()) co_await RestoreLostProgress();
}

Task<> PlayfabUtils::RequestLogin(bool showLoadingPrompt) {
    const std::string id = UserData::uniqueId().HYQID;
    NV_PlayFabController::instance().Log("Using custom HYQID: [" + id + "]");
    if (id.empty()) throw std::runtime_error("Trying to login with playfab with empty hyqid");

    DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods::GenericLogin, !showLoadingPrompt);
    try {
        const auto result = co_await Client().LoginWithCustomID({.CustomId = id, .CreateAccount = true});
        NoteAccount(result.NewlyCreated);
        UserData::SetPlayfabPlayerId(result.PlayFabId);
        OnLoginSuccess->Raise(result);
        PF_Bridge::RaiseCallbackSuccess("", PlayFabAPIMethods::GenericLogin, MessageDisplayStyle::none);
    } catch (const Backend::PlayFabException& refusal) {
        ReportRefusal(refusal.error);
    }
}

Task<> PlayfabUtils::RequireLogin(PlayFabAPIMethods targetOperation) {
    co_await CheckNetworkAndLogin(targetOperation, false);
    const Task<> running = login->request.IsRunning() ? login->request : Completed();
    co_await running.Ended();
    if (Client().IsClientLoggedIn()) co_return;

    if (!IsOnline()) throw PlayfabOperationNoInternetReachException(targetOperation);
    running.Result();
    throw PlayfabOperationErrorException({.apiEndpoint = NameOf(targetOperation),
                                          .error = Backend::PlayFabErrorCode::NotAuthenticated,
                                          .errorName = "NotAuthenticated",
                                          .errorMessage = "The player is not logged in"});
}

Task<bool> PlayfabUtils::PrepareToPushProgress(PlayFabAPIMethods targetOperation) {
    co_await RequireLogin(targetOperation);
    if (Pending() && !login->trying) {
        const RaisedFlag trying(login->trying);
        co_await RestoreLostProgress();
    }
    co_return !Pending();
}

Task<> PlayfabUtils::RestoreLostProgress() {
    UserStatistics& statistics = UserData::userStats();
    bool restored = true;
    try {
        co_await SyncProgressWithPlayfab();
    } catch (const PlayfabOperationErrorException&) {
        if (!CountFailedRestore()) throw;
        restored = false;
    }
    if (restored) {
        statistics.GetUserStatistic(UserGameStatisticType::HackCount).UpdateStatistic(1);
        UserData::preferences().Save(true);
    }
    co_await statistics.SyncPlayerData();
    statistics.Save(true);
}

void PlayfabUtils::ReportRefusal(const Backend::PlayFabError& error) {
    PF_Bridge::PlayFabErrorCallback(error);
    throw PlayfabOperationErrorException(error);
}

}  // namespace Norvik
