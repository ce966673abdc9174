/*
 * Tests the player against a condition from configuration and converts such conditions to and from
 * JSON. The type of the condition decides how its parameter is read, as an event, a statistic or a
 * segment, and whether the value matters. Parameters are parsed anew at each test, so a bad one is
 * logged each time.
 */
#include "analytics/conditions/condition.h"

#include "analytics/analytics_manager.h"
#include "platform/core/json.h"
#include "platform/core/strings.h"
#include "player/user_data.h"

namespace Norvik::inline Analytics {
namespace {

/// The member of that name or number.
template <Enumeration E>
std::optional<E> ParseParam(const std::string& param, std::string_view kind, std::string_view enumeration) {
    if (const auto member = ParseEnum<E>(Trim(param))) return member;
    // The name is tried first, then the number. IsDefined turns away numbers that belong to no
    // member, which the cast alone would let through.
    if (const auto number = ParseInt(param); number && IsDefined(static_cast<E>(*number)))
        return static_cast<E>(*number);
    Debug::LogErrorFormat("The {0} condition \"{1}\" is not part of {2} enum. Condition invalid.", kind, param,
                          enumeration);
    return std::nullopt;
}

}  // namespace

bool NV_Condition::IsValid() const {
    switch (Type) {
        case ConditionType::NONE: return true;
        case ConditionType::EVENT: {
            const auto event = ParseParam<NV_Analytics_Custom_Event>(Param, "event", "NV_Analytics_Custom_Event");
            // With ValueStr "3", two sends are too few and the third makes the condition true. A
            // value that is no integer counts as 0, so the condition then holds even for an event
            // that was never sent.
            return event && NV_AnalyticsManager::instance().data.CustomEvents.at(*event).TriggerCount() >= ValueInt();
        }
        case ConditionType::GAMESTAT: {
            const auto statistic = ParseParam<UserGameStatisticType>(Param, "statistic", "UserGameStatisticType");
            return statistic && UserData::userStats().GetStatValue(*statistic) >= ValueInt();
        }
        case ConditionType::ENGAGEMENT:
            // An unknown name gives an empty optional, which equals no segment, so the result is
            // false without a check of its own. ValueStr plays no part here.
            return ParseParam<HYQ_Engagement>(Param, "engagement", "HYQ_Engagement") ==
                   UserData::userStats().playerEngagement();
        case ConditionType::SEGMENT:
            return ParseParam<HYQ_Lifecycle>(Param, "segment", "HYQ_Lifecycle") ==
                   UserData::userStats().playerLifecycle();
    }
    // Reached when Type holds a number outside the enumeration.
    return false;
}

int NV_Condition::ValueInt() const {
    return ParseInt(ValueStr).value_or(0);
}

bool NV_Condition::ValueBool() const {
    return ParseBool(ValueStr).value_or(false);
}

void ReadThreshold(const Json& json, std::string_view name, std::string& text) {
    const Json* value = FindField(json, name);
    // Numbers and truth values are turned into text, so a threshold may be written as 5 or as "5".
    // Everything else, a missing field included, is left to ReadField.
    if (value && (value->is_number() || value->is_boolean())) {
        text = ToText(*value);
    } else {
        ReadField(json, name, text);
    }
}

void from_json(const Json& json, NV_Condition& condition) {
    ReadField(json, "Type", condition.Type);
    ReadField(json, "Param", condition.Param);
    ReadThreshold(json, "ValueStr", condition.ValueStr);
}

void to_json(Json& json, const NV_Condition& condition) {
    json = {{"Type", condition.Type}, {"Param", condition.Param}, {"ValueStr", condition.ValueStr}};
}

}  // namespace Norvik::inline Analytics
