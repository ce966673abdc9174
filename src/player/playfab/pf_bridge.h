#pragma once

#include <string>

#include "platform/core/event.h"
#include "platform/core/static.h"
#include "player/playfab/playfab_api_methods.h"

namespace Backend {
struct PlayFabError;
}

namespace Norvik {

/// How a listener should treat a report.
enum class MessageDisplayStyle { none, success, context, error };

/// A request that the spinner is waiting for.
struct OutgoingAPICounter {
    double outgoingGameTime = 0;
    PlayFabAPIMethods method = PlayFabAPIMethods::Null;
};

/// Tells the UI how PlayFab requests end.
class PF_Bridge {
public:
    /// The details, the operation and the style.
    using CallbackSuccess = Event<const std::string&, PlayFabAPIMethods, MessageDisplayStyle>;
    using PlayFabErrorHandler = CallbackSuccess;

    static inline Static<CallbackSuccess> OnPlayfabCallbackSuccess;
    static inline Static<PlayFabErrorHandler> OnPlayFabCallbackError;

    static void RaiseCallbackSuccess(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style);
    static void RaiseCallbackError(const std::string& details, PlayFabAPIMethods method, MessageDisplayStyle style);
    static void PlayFabErrorCallback(const Backend::PlayFabError& error);
};

}  // namespace Norvik
