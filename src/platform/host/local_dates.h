#pragma once

#include <string>

#include "platform/core/date_time.h"

inline namespace Platform {

/// As the device's locale writes it: "3/2/2026", "02.03.2026" or "02/03/2026".
std::string LocalDateText(DateTime date);
/// The same, followed by the time of day to the second.
std::string LocalDateAndTimeText(DateTime date);

}  // namespace Platform
