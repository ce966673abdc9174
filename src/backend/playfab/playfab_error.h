#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/enum_names.h"

namespace Backend {

/// The codes that the app or the embedded back end tells apart. The service may answer with any other number.
enum class PlayFabErrorCode {
    Unknown = 1,
    ConnectionError = 2,
    JsonParseError = 3,
    InvalidParams = 1000,
    AccountNotFound = 1001,
    AccountBanned = 1002,
    InvalidUsernameOrPassword = 1003,
    InvalidTitleId = 1004,
    InvalidUsername = 1007,
    InvalidVirtualCurrency = 1051,
    NameNotAvailable = 1058,
    NotAuthenticated = 1074,
    APINotEnabledForGameClientAccess = 1082,  ///< the title's API features keep this call from game clients
    InvalidSessionTicket = 1100,
    InternalServerError = 1110,
    ServiceUnavailable = 1123,
    StoreNotFound = 1221,
    APINotFound = 1322,
};
constexpr EnumRange RangeOf(PlayFabErrorCode) {
    return {0, 1322};
}

/// A refusal by PlayFab, or the lack of a readable answer.
struct PlayFabError {
    std::string apiEndpoint;  ///< such as "/Client/GetUserData"
    PlayFabErrorCode error = PlayFabErrorCode::Unknown;
    std::string errorName;  ///< the name of `error`, also for a number that the enumeration lacks
    std::string errorMessage;
    std::map<std::string, std::vector<std::string>> errorDetails;
    int httpCode = 0;
    std::string httpStatus;

    /// The endpoint and the message, then a line for each detail.
    std::string GenerateErrorReport() const;
};

class PlayFabException : public std::runtime_error {
public:
    explicit PlayFabException(PlayFabError error);

    PlayFabError error;
};

}  // namespace Backend
