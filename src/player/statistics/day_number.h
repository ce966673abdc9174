#pragma once

namespace Norvik {

/// How many days before today a history keeps.
inline constexpr int HistoryDays = 30;

/// The whole days from 1 January 2000 to now, by the device's local time.
int TodayNumber();

}  // namespace Norvik
