/*
 * Splits a locale name into language and country, and maps these to a SystemLanguage. The
 * environment's names go through the same parser, which answers an empty Locale for a name without
 * a usable language.
 */
#include "platform/host/locale.h"

#include <algorithm>
#include <cstdlib>

inline namespace Platform {
namespace {

bool AllBetween(std::string_view text, char first, char last) {
    return std::ranges::all_of(text, [=](char letter) { return letter >= first && letter <= last; });
}

}  // namespace

Locale Locale::Parse(std::string_view name) {
    // "de_DE.UTF-8@euro" leaves "de_DE"; with neither mark, npos keeps the whole name.
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");
    const std::string_view language = name.substr(0, separator);
    const std::string_view country = separator == name.npos ? "" : name.substr(separator + 1);

    // "C" and "POSIX" fail here by their length.
    if (language.size() < 2 || language.size() > 3 || !AllBetween(language, 'a', 'z')) return {};
    // An unfit country, as "Hans_CN" from "zh_Hans_CN", is dropped and the language kept.
    const bool hasCountry = country.size() == 2 && AllBetween(country, 'A', 'Z');
    return {std::string(language), std::string(hasCountry ? country : "")};
}

Locale Locale::FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first non-empty variable decides even if Parse rejects it, so LC_ALL=C hides LANG.
        if (const char* name = std::getenv(variable); name && *name) return Parse(name);
    }
    return {};
}

std::string Locale::Name() const {
    return country.empty() ? language : language + "-" + country;
}

SystemLanguage Locale::ToSystemLanguage() const {
    if (language == "zh" && !country.empty()) {
        const bool traditional = country == "TW" || country == "HK" || country == "MO";
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    if (language == "nb" || language == "nn") return SystemLanguage::Norwegian;
    if (language == "hr" || language == "bs") return SystemLanguage::SerboCroatian;
    return SystemLanguageOf(language);
}

}  // namespace Platform
