#include "player/playfab/pf_bridge.h"

#include "backend/playfab/playfab_error.h"

namespace Norvik {

void PF_Bridge::RaiseCallbackSuccess(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style) {
    OnPlayfabCallbackSuccess->Raise(details, method, style);
}

void PF_Bridge::RaiseCallbackError(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style) {
    OnPlayFabCallbackError->Raise(details, method, style);
}

void PF_Bridge::PlayFabErrorCallback(const Backend::PlayFabError& error) {
    RaiseCallbackError(error.errorMessage, PlayFabAPIMethods::Generic, MessageDisplayStyle::error);
}

}  // namespace Norvik
