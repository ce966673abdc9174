#pragma once

#include "foundation/logging/debug.h"

namespace Norvik {

/// Logs what `write` throws, and passes it on.
void LoggingFailure(std::invocable auto write) {
    try {
        write();
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
        throw;
    }
}

}  // namespace Norvik
