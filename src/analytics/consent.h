#pragma once

#include <functional>

#include "platform/core/owner.h"

namespace Norvik::inline Analytics {

/// Whether the player may be measured, as the consent service has it.
bool HaveConsent();

/// Calls back with `HaveConsent` once the consent service is ready, and after every change.
void FollowConsent(const Owner& owner, std::function<void(bool)> callback);

}  // namespace Norvik::inline Analytics
