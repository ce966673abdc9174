#include "foundation/logging/guard.h"

#include "foundation/logging/debug.h"

namespace Norvik {

void Attempt(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
}

Task<> AttemptTask(std::function<Task<>()> step) {
    try {
        co_await step();
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::NV);
    }
}

}  // namespace Norvik
