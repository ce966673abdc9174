/*
 * Formats a byte count with a binary unit.
 */
#include "monetization/customization/downloads/pretty_bytes.h"

#include "platform/core/format.h"
#include "platform/core/rounding.h"

namespace Norvik::PrettyBytes {

std::string ToPrettySize(std::int64_t value, int decimalPlaces) {
    constexpr std::pair<int, const char*> Units[] = {{40, "{0}Tb"}, {30, "{0}Gb"}, {20, "{0}Mb"}, {10, "{0}Kb"}};
    for (const auto& [bits, format] : Units) {
        // Rounding precedes the comparison: 1500 with no decimals is 1.46Kb, rounds to 1, is
        // passed over, and ends as "1500B".
        const double amount = RoundHalfEven(std::ldexp(static_cast<double>(value), -bits), decimalPlaces);
        if (amount > 1) return Format(format, amount);
    }
    return Format("{0}B", value);
}

}  // namespace Norvik::PrettyBytes
