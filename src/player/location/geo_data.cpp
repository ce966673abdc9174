#include "player/location/geo_data.h"

#include <algorithm>

#include "platform/core/json.h"

namespace Norvik {

bool GeoData::IsEuropean() const {
    return IsLocated && std::ranges::find(EuropeanCountryCodes, CountryCode) != EuropeanCountryCodes.end();
}

bool GeoData::IsCalifornian() const {
    return IsLocated && CountryCode == "US" && RegionCode == "CA";
}

std::optional<RegionInfo> GeoData::GetRegionInfo() const {
    if (CountryCode.empty()) return std::nullopt;
    return RegionInfo{.isoCode = CountryCode, .englishName = Country};
}

void to_json(Json& json, const GeoData& data) {
    json = {{"country_name", data.Country},   {"country_code", data.CountryCode},     {"region", data.Region},
            {"region_code", data.RegionCode}, {"continent_code", data.ContinentCode}, {"located", data.IsLocated}};
}

void from_json(const Json& json, GeoData& data) {
    ReadField(json, "country_name", data.Country);
    ReadField(json, "country_code", data.CountryCode);
    ReadField(json, "region", data.Region);
    ReadField(json, "region_code", data.RegionCode);
    ReadField(json, "continent_code", data.ContinentCode);
    ReadField(json, "located", data.IsLocated);
}

}  // namespace Norvik
