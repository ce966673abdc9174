#include "analytics/events/parameter.h"

#include "foundation/logging/debug.h"
#include "platform/core/strings.h"

namespace Norvik::inline Analytics {
namespace {

std::string LoweredText(std::string_view name, std::optional<std::string_view> text) {
    if (text) return ToLower(*text);
    Debug::LogFormat("null value for {0} analytic parameter is not allowed. Using string \"null\" instead.", name);
    return "null";
}

}  // namespace

NV_Parameter NV_Parameter::FromString(NV_Analytics_Parameters name, std::optional<std::string_view> text) {
    return {name, {}, LoweredText(NameOf(name), text)};
}

NV_Parameter NV_Parameter::FromString(std::string name, std::optional<std::string_view> text) {
    std::string value = LoweredText(name, text);
    return {{}, std::move(name), std::move(value)};
}

std::string NV_Parameter::Name() const {
    return parameterName ? NameOf(*parameterName) : parameterDynamicName;
}

std::string NV_Parameter::ValueText() const {
    return std::visit([](const auto& value) { return FormatValue(value); }, parameterValue);
}

}  // namespace Norvik::inline Analytics
