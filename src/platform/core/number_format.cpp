#include "platform/core/number_format.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/core/format.h"
#include "platform/core/strings.h"

inline namespace Platform {
namespace {

constexpr auto NotFound = std::string_view::npos;

/// The digits of a number's shortest text. Rounding these, and not the binary value, makes 2.675 give 2.68.
class Decimal {
public:
    explicit Decimal(std::string_view text) : negative(text.starts_with('-')) {
        text.remove_prefix(negative ? 1 : 0);
        const auto e = text.find('e');
        const auto mantissa = text.substr(0, e);
        digits = ReplaceAll(mantissa, ".", "");
        point = static_cast<int>(std::min(mantissa.find('.'), mantissa.size()));
        if (e != NotFound) MovePoint(ParseInt(text.substr(e + 1)).value());
    }

    void MovePoint(int places) {
        point += places;
        if (point < 0) digits.insert(0, -std::exchange(point, 0), '0');
    }

    struct Layout {
        int minDecimals = 0;
        int maxDecimals = minDecimals;
        int minWholeDigits = 1;
        bool grouped = false;
        std::string_view prefix;
        std::string_view suffix;
    };

    std::string Write(const Layout& layout) {
        Round(layout.maxDecimals);
        std::string whole = digits.substr(0, point);
        whole = fmt::format("{:0>{}}", whole.erase(0, whole.find_first_not_of('0')), layout.minWholeDigits);
        for (auto at = std::ssize(whole) - 3; layout.grouped && at > 0; at -= 3) whole.insert(at, ",");

        std::string decimals = digits.substr(point);
        while (std::ssize(decimals) > layout.minDecimals && decimals.ends_with('0')) decimals.pop_back();

        const bool hasSign = negative && digits.find_first_not_of('0') != NotFound;
        return Concat(hasSign ? "-" : "", layout.prefix, whole, decimals.empty() ? "" : ".", decimals, layout.suffix);
    }

private:
    void Round(int decimals) {
        digits.resize(point + decimals + 1, '0');
        const bool up = digits.back() >= '5';
        digits.pop_back();
        if (!up) return;
        digits.insert(0, "0");
        ++point;
        const auto raised = digits.find_last_not_of('9');
        ++digits[raised];
        std::fill(digits.begin() + static_cast<std::ptrdiff_t>(raised) + 1, digits.end(), '0');
    }

    bool negative;
    std::string digits;
    int point = 0;
};

[[noreturn]] void Reject(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a valid pattern for this number", pattern));
}

std::string WritePicture(Decimal number, std::string_view pattern) {
    const auto first = pattern.find_first_of("0#.");
    if (first == NotFound) Reject(pattern);
    const auto picture = pattern.substr(first, pattern.find_first_not_of("0#.,", first) - first);
    const auto whole = picture.substr(0, picture.find('.'));
    const auto decimals = picture.substr(std::min(whole.size() + 1, picture.size()));
    const auto suffix = pattern.substr(first + picture.size());
    if (decimals.find_first_of(".,") != NotFound || suffix.find_first_of("0#") != NotFound) Reject(pattern);

    if (Contains(pattern, "%")) number.MovePoint(2);
    return number.Write({.minDecimals = static_cast<int>(decimals.find_last_of('0') + 1),
                         .maxDecimals = static_cast<int>(decimals.size()),
                         .minWholeDigits = static_cast<int>(std::ranges::count(whole, '0')),
                         .grouped = Contains(whole, ","),
                         .prefix = pattern.substr(0, first),
                         .suffix = suffix});
}

/// A letter and at most two digits.
bool IsStandard(std::string_view pattern) {
    return pattern.size() <= 3 && IsAsciiLetter(pattern.front()) &&
           std::ranges::all_of(pattern.substr(1), IsAsciiDigit);
}

template <class Number>
std::string Write(Number value, std::string_view pattern) {
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    const std::string shortest = value == 0 ? "0" : fmt::format("{}", value);
    if (pattern.empty()) return ToUpper(shortest);

    Decimal number(shortest);
    if (!IsStandard(pattern)) return WritePicture(number, pattern);

    const auto precision = ParseInt(pattern.substr(1));
    const int decimals = precision.value_or(2);
    const char letter = ToUpper(pattern).front();
    if constexpr (std::integral<Number>) {
        if (letter == 'D') return number.Write({.minWholeDigits = std::max(1, precision.value_or(1))});
        if (letter == 'X') {
            const auto hex = fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), precision.value_or(1));
            return pattern.front() == 'X' ? ToUpper(hex) : hex;
        }
    }
    switch (letter) {
        case 'F': return number.Write({.minDecimals = decimals});
        case 'N': return number.Write({.minDecimals = decimals, .grouped = true});
        case 'C': return number.Write({.minDecimals = decimals, .grouped = true, .prefix = "$"});
        case 'P': number.MovePoint(2); return number.Write({.minDecimals = decimals, .grouped = true, .suffix = "%"});
        case 'G': return precision ? fmt::format("{:.{}G}", static_cast<double>(value), *precision) : ToUpper(shortest);
        default: Reject(pattern);
    }
}

}  // namespace

std::string FormatNumber(std::variant<std::int64_t, std::uint64_t, float, double> number, std::string_view pattern) {
    return std::visit([&](auto value) { return Write(value, pattern); }, number);
}

}  // namespace Platform
