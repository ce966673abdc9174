/*
 * Converts both forms of triggered condition to and from JSON. The flat form writes its test as
 * fields beside the location, the second form as a nested record; listeners are not part of
 * either.
 */
#include "analytics/conditions/triggered_condition.h"

#include "platform/core/json.h"

namespace Norvik::inline Analytics {

void to_json(Json& json, const NV_TriggeredCondition& record) {
    json = {{"TriggerLocation", record.TriggerLocation},
            {"ConditionType", record.ConditionType},
            {"ConditionName", record.ConditionName},
            {"ConditionValueStr", record.ConditionValueStr}};
}

void from_json(const Json& json, NV_TriggeredCondition& record) {
    ReadField(json, "TriggerLocation", record.TriggerLocation);
    ReadField(json, "ConditionType", record.ConditionType);
    ReadField(json, "ConditionName", record.ConditionName);
    // Accepts a bare number or truth value as well as text.
    ReadThreshold(json, "ConditionValueStr", record.ConditionValueStr);
}

JSON_RECORD(NV_TriggeredConditionV2, TriggerLocation, Condition)

}  // namespace Norvik::inline Analytics
