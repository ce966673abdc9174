#pragma once

#include "backend/services.h"
#include "foundation/logging/debug.h"
#include "player/playfab/pf_bridge.h"
#include "player/playfab/playfab_utils.h"
#include "ui/dialogs/dialog_canvas_controller.h"

namespace Norvik {

template <class Result, class Request>
Task<Result> PlayfabUtils::PlayfabCall(PlayFabAPIMethods playfabMethod, PlayfabTask<Result, Request> customTask,
                                       Request playfabRequest) {
    Debug::Log("Playfab Call Started: " + NameOf(playfabMethod));
    try {
        co_await RequireLogin(playfabMethod);
        DialogCanvasController::RequestPlayfabLoadingPrompt(playfabMethod, true);
        try {
            Result result = co_await (Backend::Services::instance().playFab.*customTask)(std::move(playfabRequest));
            PF_Bridge::RaiseCallbackSuccess("", playfabMethod, MessageDisplayStyle::none);
            Debug::Log("Playfab Call Success: " + NameOf(playfabMethod));
            co_return result;
        } catch (const Backend::PlayFabException& refusal) {
            ReportRefusal(refusal.error);
        }
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::Unhandled);
        throw;
    }
}

}  // namespace Norvik
