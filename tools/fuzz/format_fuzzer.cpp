/*
 * Tries the input as a format string against fixed arguments; only FormatError counts as a
 * refusal.
 */
#include <limits>

#include "entry.h"
#include "platform/core/format.h"

void Fuzz(std::string_view input) {
    try {
        // -90061.5 seconds is minus 1 day, 1 hour, 1 minute and 1.5 seconds, so no unit is zero.
        Format(input, "text", std::numeric_limits<std::int64_t>::min(), -1234.5678, DateTime(2026, 3, 2, 12, 30, 15),
               TimeSpan::FromSeconds(-90061.5), std::numeric_limits<double>::max(),
               std::numeric_limits<float>::quiet_NaN());
    } catch (const FormatError&) {
        return;  // refused
    }
}
