/*
 * Chooses date patterns by the device's locale, anew on each call, and leaves the formatting to
 * DateTime.
 */
#include "platform/host/local_dates.h"

#include "platform/host/device.h"

inline namespace Platform {
namespace {

struct Patterns {
    std::string_view date;
    std::string_view dateAndTime;
};

Patterns DevicePatterns() {
    const auto& [language, country] = Device::CurrentLocale();
    if (language == "de") return {"dd.MM.yyyy", "dd.MM.yyyy HH:mm:ss"};
    // English without a country counts as American; "en" with "GB" falls through to the day-first
    // patterns below.
    if (country == "US" || (language == "en" && country.empty())) return {"d", "G"};
    return {"dd/MM/yyyy", "dd/MM/yyyy HH:mm:ss"};
}

}  // namespace

std::string LocalDateText(DateTime date) {
    return date.ToString(DevicePatterns().date);
}

std::string LocalDateAndTimeText(DateTime date) {
    return date.ToString(DevicePatterns().dateAndTime);
}

}  // namespace Platform
