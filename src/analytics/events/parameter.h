#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "analytics/events/event_types.h"

namespace Norvik::inline Analytics {

/// One parameter of an event: a listed or a free name, and a text, an integer or a real number.
struct NV_Parameter {
    using Value = std::variant<std::string, std::int64_t, double>;

    /// The text is lower-cased. An absent one is logged, and becomes "null".
    static NV_Parameter FromString(NV_Analytics_Parameters name, std::optional<std::string_view> text);
    static NV_Parameter FromString(std::string name, std::optional<std::string_view> text);
    static NV_Parameter FromLong(NV_Analytics_Parameters name, std::int64_t number) { return {name, {}, number}; }
    static NV_Parameter FromLong(std::string name, std::int64_t number) { return {{}, std::move(name), number}; }
    static NV_Parameter FromDouble(NV_Analytics_Parameters name, double number) { return {name, {}, number}; }
    static NV_Parameter FromDouble(std::string name, double number) { return {{}, std::move(name), number}; }

    /// As declared; each service has its own spelling of it.
    std::string Name() const;
    std::string ValueText() const;

    std::optional<NV_Analytics_Parameters> parameterName;
    std::string parameterDynamicName;
    Value parameterValue;
};

using EventParameters = std::vector<NV_Parameter>;

}  // namespace Norvik::inline Analytics
