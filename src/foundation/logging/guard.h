#pragma once

#include <functional>

#include "platform/core/task.h"

namespace Norvik {

/// Runs a step that the app can do without: what it throws is logged with source NV, and the caller goes on.
void Attempt(const std::function<void()>& step);
/// The same for a step that takes time. The task never fails.
Task<> AttemptTask(std::function<Task<>()> step);

}  // namespace Norvik
