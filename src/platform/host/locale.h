#pragma once

#include <string>
#include <string_view>

#include "platform/host/system_language.h"

inline namespace Platform {

/// The language and country that the user has chosen for the device.
struct Locale {
    std::string language = "en";  ///< Two or three small letters.
    std::string country = "US";   ///< Two capitals; empty when the locale names none.

    /// Reads a name such as "fr_CA.UTF-8" or "fr-CA". "C" and whatever is malformed give American English.
    static Locale Parse(std::string_view name);
    static Locale FromEnvironment();

    /// Such as "fr-CA".
    std::string Name() const;
    SystemLanguage ToSystemLanguage() const;

    friend bool operator==(const Locale&, const Locale&) = default;
};

}  // namespace Platform
