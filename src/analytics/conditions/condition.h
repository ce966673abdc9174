#pragma once

#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Norvik::inline Analytics {

enum class ConditionType {
    NONE,        ///< always holds
    EVENT,       ///< a custom event has been sent at least that often
    GAMESTAT,    ///< a statistic has reached that value
    ENGAGEMENT,  ///< the player is in that engagement segment
    SEGMENT,     ///< the player is in that lifecycle segment
};

/// A test on the player that comes from configuration.
struct NV_Condition {
    /// A name that means nothing is logged, and makes the condition false.
    bool IsValid() const;
    /// 0 unless the text is an integer.
    int ValueInt() const;
    bool ValueBool() const;

    ConditionType Type = ConditionType::NONE;
    std::string Param{};  ///< the event, statistic or segment
    std::string ValueStr{};
};

/// A document's fields are plain JSON, so the document store needs no form of its own.
using NV_ConditionFirestore = NV_Condition;

/// Reads a field that should be a text, but may have been written as a number or a truth value.
void ReadThreshold(const Json& json, std::string_view name, std::string& text);

/// `Type` is read from a name or a number.
void from_json(const Json& json, NV_Condition& condition);
void to_json(Json& json, const NV_Condition& condition);

}  // namespace Norvik::inline Analytics
