#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

inline namespace Platform {

/// The number patterns of Format; see FormatArg::ToString.
std::string FormatNumber(std::variant<std::int64_t, std::uint64_t, float, double> number, std::string_view pattern);

}  // namespace Platform
