#pragma once

#include <stdexcept>
#include <string>

namespace Backend {

enum class FirebaseErrorCode {
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Internal,
    Unavailable,
    DataLoss,  ///< the answer could not be read
    Unauthenticated,
};

/// What the tasks of every Firebase client fail with.
class FirebaseException : public std::runtime_error {
public:
    FirebaseException(FirebaseErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    FirebaseErrorCode code;
};

}  // namespace Backend
