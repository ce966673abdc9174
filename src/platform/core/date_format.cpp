#include <array>

#include <fmt/format.h>

#include "platform/core/date_time.h"
#include "platform/core/format.h"

inline namespace Platform {
namespace {

constexpr int FractionDigits = 7;

constexpr std::array<std::string_view, 12> MonthNames{"January",   "February", "March",    "April",
                                                      "May",       "June",     "July",     "August",
                                                      "September", "October",  "November", "December"};

[[noreturn]] void Reject(std::string_view pattern) {
    throw FormatError(fmt::format("\"{}\" is not a valid date or time pattern", pattern));
}

/// Copies the pattern's quoted and escaped texts, and has `appendRun(text, letter, count)` write each run of one other
/// character.
std::string Expand(std::string_view pattern, const auto& appendRun) {
    std::string text;
    for (std::string_view rest = pattern; !rest.empty();) {
        const char first = rest.front();
        std::size_t length = 1;
        if (first == '\\') {
            if (rest.size() < 2) Reject(pattern);
            text += rest[length++];
        } else if (first == '\'' || first == '"') {
            const auto close = rest.find(first, 1);
            if (close == std::string_view::npos) Reject(pattern);
            text += rest.substr(1, close - 1);
            length = close + 1;
        } else if (first != '%') {
            length = std::min(rest.find_first_not_of(first), rest.size());
            appendRun(text, first, static_cast<int>(length));
        }
        rest.remove_prefix(length);
    }
    return text;
}

std::string Padded(std::int64_t value, int digits) {
    return fmt::format("{:0{}}", value, digits);
}

/// 'f' keeps trailing zeros; 'F' drops them, and the point too if nothing is left.
void AppendFraction(std::string& text, std::int64_t ticks, char letter, int digits) {
    if (digits > FractionDigits) Reject(std::string(digits, letter));
    std::string fraction = Padded(ticks % TimeSpan::TicksPerSecond, FractionDigits).substr(0, digits);
    if (letter == 'F') fraction.erase(fraction.find_last_not_of('0') + 1);
    if (fraction.empty() && text.ends_with('.')) text.pop_back();
    text += fraction;
}

std::string OffsetText(TimeSpan offset, int count) {
    const std::string hours = (offset < TimeSpan() ? "-" : "+") + Padded(offset.Abs().Hours(), std::min(count, 2));
    return count < 3 ? hours : hours + ":" + Padded(offset.Abs().Minutes(), 2);
}

std::string NameOrNumber(std::string_view name, int number, int count) {
    if (count <= 2) return Padded(number, count);
    return std::string(count == 3 ? name.substr(0, 3) : name);
}

std::string DateField(const DateTime& date, char letter, int count) {
    const int digits = std::min(count, 2);
    switch (letter) {
        case 'y': return Padded(count <= 2 ? date.Year() % 100 : date.Year(), count);
        case 'M': return NameOrNumber(MonthNames.at(date.Month() - 1), date.Month(), count);
        case 'd': return NameOrNumber(NameOf(date.DayOfWeek()), date.Day(), count);
        case 'H': return Padded(date.Hour(), digits);
        case 'h': return Padded((date.Hour() + 11) % 12 + 1, digits);
        case 'm': return Padded(date.Minute(), digits);
        case 's': return Padded(date.Second(), digits);
        case 't': return std::string(date.Hour() < 12 ? "AM" : "PM", digits);
        case 'z': return OffsetText(date.UtcOffset(), count);
        case 'K':
            if (date.Kind() == DateKind::Local) return OffsetText(date.UtcOffset(), 3);
            return date.Kind() == DateKind::Utc ? "Z" : "";
        default: return std::string(count, letter);
    }
}

std::string_view SpelledOut(std::string_view pattern) {
    if (pattern.size() > 1) return pattern;
    switch (pattern.empty() ? 'G' : pattern.front()) {
        case 'd': return "M/d/yyyy";
        case 'D': return "dddd, MMMM d, yyyy";
        case 't': return "h:mm tt";
        case 'T': return "h:mm:ss tt";
        case 'g': return "M/d/yyyy h:mm tt";
        case 'G': return "M/d/yyyy h:mm:ss tt";
        case 's': return "yyyy-MM-ddTHH:mm:ss";
        case 'u': return "yyyy-MM-dd HH:mm:ssZ";
        case 'o':
        case 'O': return "yyyy-MM-ddTHH:mm:ss.fffffffK";
        default: Reject(pattern);
    }
}

}  // namespace

std::string DateTime::ToString(std::string_view pattern) const {
    return Expand(SpelledOut(pattern), [this](std::string& text, char letter, int count) {
        if (letter == 'f' || letter == 'F') return AppendFraction(text, ticks, letter, count);
        text += DateField(*this, letter, count);
    });
}

std::string TimeSpan::ToString(std::string_view pattern) const {
    const TimeSpan length = Abs();
    if (pattern.empty() || pattern == "c") {
        return length.ToString(fmt::format(R"({}{}hh\:mm\:ss{})", ticks < 0 ? R"(\-)" : "", Days() ? R"(d\.)" : "",
                                           ticks % TicksPerSecond ? R"(\.fffffff)" : ""));
    }
    return Expand(pattern, [&](std::string& text, char letter, int count) {
        switch (letter) {
            case 'd': text += Padded(length.Days(), count); break;
            case 'h': text += Padded(length.Hours(), count); break;
            case 'm': text += Padded(length.Minutes(), count); break;
            case 's': text += Padded(length.Seconds(), count); break;
            case 'f':
            case 'F': AppendFraction(text, length.ticks, letter, count); break;
            default: Reject(pattern);
        }
    });
}

}  // namespace Platform
