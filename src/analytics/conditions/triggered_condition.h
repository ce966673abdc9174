#pragma once

#include <string>

#include "analytics/conditions/condition.h"
#include "platform/core/event.h"

namespace Norvik::inline Analytics {

/// The points of the game at which registered conditions are tested.
enum class TriggerLocation { INIT, GAME_START, GAME_CONTINUE, ROUND_START, ROUND_END };

struct NV_TriggeredCondition;
struct NV_TriggeredConditionV2;
using ConditionTriggerEvent = Event<NV_TriggeredCondition&>;
using ConditionTriggerEventV2 = Event<NV_TriggeredConditionV2&>;

/// A condition that raises `Triggered` when it holds at its location. The `NV_ConditionController` knows it by its
/// address and forgets it when it is destroyed, so register it where it will stay.
struct NV_TriggeredCondition : Owner {
    bool IsDynamicConditionValid() const { return AsCondition().IsValid(); }
    bool IsLocationValid(Analytics::TriggerLocation location) const { return location == TriggerLocation; }
    int ConditionValueInt() const { return AsCondition().ValueInt(); }
    bool ConditionValueBool() const { return AsCondition().ValueBool(); }

    Analytics::TriggerLocation TriggerLocation = Analytics::TriggerLocation::INIT;
    Analytics::ConditionType ConditionType = Analytics::ConditionType::NONE;
    std::string ConditionName;
    std::string ConditionValueStr;
    ConditionTriggerEvent Triggered;

private:
    NV_Condition AsCondition() const { return {ConditionType, ConditionName, ConditionValueStr}; }
};

/// The same, with its test as a record of its own.
struct NV_TriggeredConditionV2 : Owner {
    bool IsDynamicConditionValid() const { return Condition.IsValid(); }
    bool IsLocationValid(Analytics::TriggerLocation location) const { return location == TriggerLocation; }

    Analytics::TriggerLocation TriggerLocation = Analytics::TriggerLocation::INIT;
    ConditionTriggerEventV2 Triggered;
    NV_Condition Condition;
};

void to_json(Json& json, const NV_TriggeredCondition& record);
void from_json(const Json& json, NV_TriggeredCondition& record);
void to_json(Json& json, const NV_TriggeredConditionV2& record);
void from_json(const Json& json, NV_TriggeredConditionV2& record);

}  // namespace Norvik::inline Analytics
