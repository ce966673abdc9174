#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/core/json_fwd.h"

namespace Norvik {

/// A country, as the geolocation service names it.
struct RegionInfo {
    std::string isoCode;
    std::string englishName;
};

/// Where the device is.
struct GeoData {
    /// The European Union and the United Kingdom.
    static constexpr auto EuropeanCountryCodes = std::to_array<std::string_view>(
        {"AT", "BE", "BG", "HR", "CY", "CZ", "DK", "EE", "FI", "FR", "DE", "GR", "HU", "IE",
         "IT", "LV", "LT", "LU", "MT", "NL", "PL", "PT", "RO", "SK", "SI", "ES", "SE", "GB"});

    bool IsEuropean() const;
    bool IsCalifornian() const;
    /// Empty without a country code.
    std::optional<RegionInfo> GetRegionInfo() const;

    std::string Country;
    std::string CountryCode;
    std::string Region;
    std::string RegionCode;
    std::string ContinentCode;
    bool IsLocated = false;
};

void to_json(Json& json, const GeoData& data);
void from_json(const Json& json, GeoData& data);

}  // namespace Norvik
