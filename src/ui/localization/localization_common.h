#pragma once

#include <string>
#include <string_view>

#include "platform/host/system_language.h"

namespace Norvik::inline UI {

/// Between the device's languages and their ISO codes. Whatever is unknown counts as English.
struct LocalizationCommon {
    static std::string LanguageToIso(SystemLanguage language) {
        return std::string(IsoCode(language < SystemLanguage::Unknown ? language : SystemLanguage::English));
    }

    static SystemLanguage IsoCodeToLanguage(std::string_view isoCode) {
        const SystemLanguage language = SystemLanguageOf(isoCode);
        return language == SystemLanguage::Unknown ? SystemLanguage::English : language;
    }
};

}  // namespace Norvik::inline UI
