#pragma once

#include <stdexcept>

#include "backend/playfab/playfab_error.h"
#include "player/playfab/playfab_api_methods.h"

namespace Norvik {

/// PlayFab refused a request, or gave no readable answer.
class PlayfabOperationErrorException : public std::runtime_error {
public:
    explicit PlayfabOperationErrorException(Backend::PlayFabError error);

    Backend::PlayFabError playfabError;
};

class PlayfabOperationNoInternetReachException : public std::runtime_error {
public:
    explicit PlayfabOperationNoInternetReachException(PlayFabAPIMethods operation);

    PlayFabAPIMethods targetOperation;
};

}  // namespace Norvik
