#pragma once

#include <cstdint>
#include <string>

namespace Norvik::PrettyBytes {

/// In the largest unit of which there is more than one: "1.5Kb", "1024Kb", "0B".
std::string ToPrettySize(std::int64_t value, int decimalPlaces = 0);

}  // namespace Norvik::PrettyBytes
