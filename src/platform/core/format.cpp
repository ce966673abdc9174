#include "platform/core/format.h"

#include <algorithm>

#include "platform/core/number_format.h"
#include "platform/core/strings.h"

inline namespace Platform {
namespace {

constexpr int MaxWidth = 1000;

[[noreturn]] void Reject(std::string_view text, std::string_view problem) {
    throw FormatError(Concat("Cannot format \"", text, "\": ", problem));
}

/// Removes `separator` and what follows it from `place`, and returns what followed.
std::optional<std::string_view> TakeAfter(std::string_view& place, char separator) {
    const auto at = place.find(separator);
    if (at == std::string_view::npos) return std::nullopt;
    const auto tail = place.substr(at + 1);
    place = place.substr(0, at);
    return tail;
}

std::string FillPlace(std::string_view text, std::string_view place, std::span<const FormatArg> args) {
    const auto pattern = TakeAfter(place, ':').value_or("");
    const auto width = ParseInt(TakeAfter(place, ',').value_or("0"));
    const auto index = ParseInt(place);
    if (!index || !IsAsciiDigit(place.front())) Reject(text, "a place must start with its number");
    if (*index >= std::ssize(args)) Reject(text, Concat("there is no argument ", *index));
    if (!width || *width < -MaxWidth || *width > MaxWidth) Reject(text, "a place has a bad width");

    const std::string value = args[*index].ToString(pattern);
    const std::string padding(std::max(0, std::abs(*width) - static_cast<int>(Utf8Length(value))), ' ');
    return *width < 0 ? value + padding : padding + value;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
    const auto textOf = [&]<class T>(const T& held) -> std::string {
        if constexpr (std::same_as<T, std::string>) {
            return held;
        } else if constexpr (std::is_arithmetic_v<T>) {
            return FormatNumber(held, pattern);
        } else {
            return held.ToString(pattern);
        }
    };
    return std::visit(textOf, value);
}

std::string FormatList(std::string_view text, std::span<const FormatArg> args) {
    std::string result;
    for (std::string_view rest = text;;) {
        const auto brace = rest.find_first_of("{}");
        result += rest.substr(0, brace);
        if (brace == std::string_view::npos) return result;
        rest.remove_prefix(brace);

        if (rest.starts_with("{{") || rest.starts_with("}}")) {
            result += rest.front();
            rest.remove_prefix(2);
            continue;
        }
        const auto close = rest.find_first_of("{}", 1);
        if (rest.front() == '}' || close == std::string_view::npos || rest[close] == '{') {
            Reject(text, "a brace is unmatched");
        }
        result += FillPlace(text, rest.substr(1, close - 1), args);
        rest.remove_prefix(close + 1);
    }
}

}  // namespace Platform
