#include "platform/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

inline namespace Platform {
namespace {

constexpr auto NotFound = std::string_view::npos;

char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
bool StartsCodePoint(char c) {
    return (c & 0xC0) != 0x80;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    const std::string trimmed = Trim(text);
    std::string_view digits = trimmed;
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    Number value{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, value);
    if (error != std::errc() || end != last || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::string Trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == NotFound) return {};
    return std::string(text.substr(first, text.find_last_not_of(characters) - first + 1));
}

bool IsBlank(std::string_view text) {
    return text.find_first_not_of(WhiteSpace) == NotFound;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator, EmptyPieces empty) {
    std::vector<std::string> pieces;
    while (true) {
        const auto end = separator.empty() ? NotFound : text.find(separator);
        const auto piece = text.substr(0, end);
        if (!piece.empty() || empty == EmptyPieces::Keep) pieces.emplace_back(piece);
        if (end == NotFound) return pieces;
        text.remove_prefix(end + separator.size());
    }
}

std::vector<std::string> Split(std::string_view text, char separator, EmptyPieces empty) {
    return Split(text, std::string_view(&separator, 1), empty);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != NotFound;
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Lower);
    return result;
}

std::string ToUpper(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), Upper);
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, Lower, Lower);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) {
    return Contains(ToLower(text), ToLower(part));
}

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
    return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}
std::optional<std::int64_t> ParseInt64(std::string_view text) {
    return ParseNumber<std::int64_t>(text);
}
std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}
std::optional<double> ParseDouble(std::string_view text) {
    return ParseNumber<double>(text);
}

std::optional<bool> ParseBool(std::string_view text) {
    const std::string word = ToLower(Trim(text));
    if (word != "true" && word != "false") return std::nullopt;
    return word == "true";
}

std::size_t Utf8Length(std::string_view text) {
    return std::ranges::count_if(text, StartsCodePoint);
}

std::string Utf8Prefix(std::string_view text, std::size_t length) {
    const auto end = std::ranges::find_if(text, [&](char c) { return StartsCodePoint(c) && length-- == 0; });
    return {text.begin(), end};
}

std::string UrlEscape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        if (IsAsciiLetter(c) || IsAsciiDigit(c) || Contains("-._~", {&c, 1})) {
            escaped += c;
        } else {
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

std::string UrlUnescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        auto byte = static_cast<unsigned char>(text.front());
        unsigned char decoded = 0;
        const bool isEscape = byte == '%' && text.size() >= 3 &&
                              std::from_chars(text.data() + 1, text.data() + 3, decoded, 16).ptr == text.data() + 3;
        plain += static_cast<char>(isEscape ? decoded : byte);
        text.remove_prefix(isEscape ? 3 : 1);
    }
    return plain;
}

std::string ToHex(std::string_view bytes) {
    return Join(bytes, "", [](char byte) { return fmt::format("{:02x}", static_cast<unsigned char>(byte)); });
}

}  // namespace Platform
