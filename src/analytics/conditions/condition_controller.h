#pragma once

#include "analytics/conditions/triggered_condition.h"

namespace Norvik::inline Analytics {

/// The conditions that are tested as the game passes their locations. One fires at every pass until it is
/// unregistered, and once for each time that it was registered.
class NV_ConditionController {
public:
    /// The callback is added to the condition's `Triggered`; wrap one that may outlive its object in `Guarded`.
    static void RegisterCondition(NV_TriggeredCondition& condition, ConditionTriggerEvent::Callback callback = {});
    static void RegisterCondition(NV_TriggeredConditionV2& condition, ConditionTriggerEventV2::Callback callback = {});

    /// Drops all of the condition's listeners, and one of its registrations.
    static void UnregisterCondition(NV_TriggeredCondition& condition);
    static void UnregisterCondition(NV_TriggeredConditionV2& condition);

    /// Callbacks may register and unregister conditions meanwhile.
    static void TriggerConditions(TriggerLocation location);
};

}  // namespace Norvik::inline Analytics
