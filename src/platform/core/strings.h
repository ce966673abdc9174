#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Texts are UTF-8. Letter case and white space are those of ASCII, whatever the device's language.

inline namespace Platform {

constexpr bool IsAsciiDigit(char c) {
    return c >= '0' && c <= '9';
}
constexpr bool IsAsciiLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline constexpr std::string_view WhiteSpace = " \t\n\v\f\r";

std::string Trim(std::string_view text, std::string_view characters = WhiteSpace);
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

enum class EmptyPieces { Keep, Drop };
std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces = EmptyPieces::Keep);
std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces = EmptyPieces::Keep);

/// The texts of `items`, as `toText` gives them, with `separator` between them.
template <class Range = std::initializer_list<std::string_view>, class Projection = std::identity>
std::string Join(Range&& items, std::string_view separator, Projection toText = {}) {
    std::string joined;
    std::string_view gap;
    for (const auto& item : items) {
        joined += gap;
        joined += std::invoke(toText, item);
        gap = separator;
    }
    return joined;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Orders the keys of a map without regard to case.
struct LessIgnoreCase {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const;
};

/// The whole text must be one finite number in range, with at most a sign before it and white space around it.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);
/// "True" or "False", in any letter case.
std::optional<bool> ParseBool(std::string_view text);

/// The number of code points.
std::size_t Utf8Length(std::string_view text);
/// The first `length` code points.
std::string Utf8Prefix(std::string_view text, std::size_t length);

/// Percent-encodes everything but letters, digits and "-._~".
std::string UrlEscape(std::string_view text);
/// Decodes "%XX"; a stray percent sign stays as it is.
std::string UrlUnescape(std::string_view text);

/// Two lower-case digits for each byte.
std::string ToHex(std::string_view bytes);

}  // namespace Platform
