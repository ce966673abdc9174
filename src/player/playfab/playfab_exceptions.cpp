#include "player/playfab/playfab_exceptions.h"

#include "platform/core/format.h"

namespace Norvik {

PlayfabOperationErrorException::PlayfabOperationErrorException(Backend::PlayFabError error)
    : std::runtime_error(
          Format("Playfab {0} Exception ({1}): {2}", error.apiEndpoint, error.errorName, error.GenerateErrorReport())),
      playfabError(std::move(error)) {}

PlayfabOperationNoInternetReachException::PlayfabOperationNoInternetReachException(PlayFabAPIMethods operation)
    : std::runtime_error(Format("Trying to {0} when not connected to internet.", operation)),
      targetOperation(operation) {}

}  // namespace Norvik
