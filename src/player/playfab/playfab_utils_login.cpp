#include "foundation/online/online_manager.h"
#include "player/playfab/playfab_call.h"
#include "player/playfab/playfab_controller.h"
#include "player/playfab/raised_flag.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

struct LoginState {
    bool trying = false;
    /// The latest login up to its answer, without the restore that may follow.
    Task<> request;
};

Static<LoginState> login;

Backend::PlayFabClient& Client() {
    return Backend::Services::instance().playFab;
}

bool IsOnline() {
    return NV_OnlineManager::instance().StableConnected();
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
    if (UserData::forceToSyncProgressWithPlayfab()) co_await RestoreLostProgress();
}

Task<> PlayfabUtils::RequestLogin(bool showLoadingPrompt) {
    const std::string id = UserData::uniqueId().HYQID;
    NV_PlayFabController::instance().Log("Using custom HYQID: [" + id + "]");
    if (id.empty()) throw std::runtime_error("Trying to login with playfab with empty hyqid");

    DialogCanvasController::RequestPlayfabLoadingPrompt(PlayFabAPIMethods::GenericLogin, !showLoadingPrompt);
    try {
        const auto result = co_await Client().LoginWithCustomID({.CustomId = id, .CreateAccount = true});
        // Noted before the id is stored: from then on nothing else tells that the records were lost.
        if (UserData::playfabPlayerId().empty() && !result.NewlyCreated) {
            UserData::SetForceToSyncProgressWithPlayfab(true);
        }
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
    if (UserData::forceToSyncProgressWithPlayfab() && !login->trying) {
        const RaisedFlag trying(login->trying);
        co_await RestoreLostProgress();
    }
    co_return !UserData::forceToSyncProgressWithPlayfab();
}

Task<> PlayfabUtils::RestoreLostProgress() {
    co_await SyncProgressWithPlayfab();
    UserData::SetForceToSyncProgressWithPlayfab(false);

    UserStatistics& statistics = UserData::userStats();
    statistics.GetUserStatistic(UserGameStatisticType::HackCount).UpdateStatistic(1);
    UserData::preferences().Save(true);
    co_await statistics.SyncPlayerData();
    statistics.Save(true);
}

void PlayfabUtils::ReportRefusal(const Backend::PlayFabError& error) {
    PF_Bridge::PlayFabErrorCallback(error);
    throw PlayfabOperationErrorException(error);
}

}  // namespace Norvik
