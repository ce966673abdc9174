#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

#include "platform/core/date_time.h"
#include "platform/core/enum_names.h"

inline namespace Platform {

/// A malformed pattern, or a place for which there is no argument.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A copy of a value to be formatted. Truth values read "True" and "False", enumerations by name, an empty optional as
/// nothing, and any other object as its `ToString()`.
class FormatArg {
public:
    FormatArg() = default;
    FormatArg(std::string text) : value(std::move(text)) {}
    FormatArg(std::string_view text) : value(std::string(text)) {}
    FormatArg(const char* text) : value(std::string(text)) {}
    FormatArg(const std::filesystem::path& path) : value(path.string()) {}
    FormatArg(char character) : value(std::string(1, character)) {}
    FormatArg(std::same_as<bool> auto truth) : FormatArg(truth ? "True" : "False") {}
    FormatArg(float number) : value(number) {}
    FormatArg(double number) : value(number) {}
    FormatArg(DateTime date) : value(date) {}
    FormatArg(TimeSpan span) : value(span) {}
    FormatArg(Enumeration auto member) : value(NameOf(member)) {}

    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArg(T number) : value(std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>{number}) {}

    template <class T>
    FormatArg(const std::optional<T>& maybe) : FormatArg(maybe ? FormatArg(*maybe) : FormatArg()) {}

    template <class T>
        requires(!std::same_as<T, FormatArg>) && requires(const T& object) { object.ToString(); }
    FormatArg(const T& object) : value(std::string(object.ToString())) {}

    /// Numbers take D, X, F, N, P, C (dollars) and G with an optional precision, or a picture such as "00.000" or
    /// "#,##0.#"; a tie rounds away from zero. For dates and spans see their ToString. Texts ignore the pattern.
    std::string ToString(std::string_view pattern = {}) const;

private:
    std::variant<std::string, std::int64_t, std::uint64_t, float, double, DateTime, TimeSpan> value;
};

/// Fills the places "{index[,width][:pattern]}" of a text; "{{" and "}}" stand for braces, and a negative width aligns
/// to the left. Throws FormatError.
std::string FormatList(std::string_view text, std::span<const FormatArg> args);

template <class... Args>
std::string Format(std::string_view text, const Args&... args) {
    return FormatList(text, std::array<FormatArg, sizeof...(Args)>{FormatArg(args)...});
}

/// The text of one value: `FormatValue(price, "C2")`.
inline std::string FormatValue(const FormatArg& value, std::string_view pattern = {}) {
    return value.ToString(pattern);
}

/// The texts of the values, one after the other.
template <class... Args>
std::string Concat(const Args&... args) {
    return (std::string() + ... + FormatArg(args).ToString());
}

}  // namespace Platform
