#include "platform/host/system_language.h"

#include <algorithm>
#include <array>

inline namespace Platform {
namespace {

struct Names {
    std::string_view english;
    std::string_view iso;
};

// clang-format off
constexpr auto Languages = std::to_array<Names>({
    {"Afrikaans", "af"}, {"Arabic", "ar"}, {"Basque", "eu"}, {"Belarusian", "be"}, {"Bulgarian", "bg"},
    {"Catalan", "ca"}, {"Chinese", "zh"}, {"Czech", "cs"}, {"Danish", "da"}, {"Dutch", "nl"},
    {"English", "en"}, {"Estonian", "et"}, {"Faroese", "fo"}, {"Finnish", "fi"}, {"French", "fr"},
    {"German", "de"}, {"Greek", "el"}, {"Hebrew", "he"}, {"Hungarian", "hu"}, {"Icelandic", "is"},
    {"Indonesian", "id"}, {"Italian", "it"}, {"Japanese", "ja"}, {"Korean", "ko"}, {"Latvian", "lv"},
    {"Lithuanian", "lt"}, {"Norwegian", "no"}, {"Polish", "pl"}, {"Portuguese", "pt"}, {"Romanian", "ro"},
    {"Russian", "ru"}, {"SerboCroatian", "sr"}, {"Slovak", "sk"}, {"Slovenian", "sl"}, {"Spanish", "es"},
    {"Swedish", "sv"}, {"Thai", "th"}, {"Turkish", "tr"}, {"Ukrainian", "uk"}, {"Vietnamese", "vi"},
    {"ChineseSimplified", "zh-Hans"}, {"ChineseTraditional", "zh-Hant"}, {"Unknown", ""},
});
// clang-format on
static_assert(Languages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

const Names& NamesOf(SystemLanguage language) {
    return Languages[std::min(static_cast<std::size_t>(language), Languages.size() - 1)];
}

}  // namespace

std::string_view EnglishName(SystemLanguage language) {
    return NamesOf(language).english;
}

std::string_view IsoCode(SystemLanguage language) {
    return NamesOf(language).iso;
}

SystemLanguage SystemLanguageOf(std::string_view isoCode) {
    const auto found = std::ranges::find(Languages, isoCode, &Names::iso);
    return found == Languages.end() ? SystemLanguage::Unknown : static_cast<SystemLanguage>(found - Languages.begin());
}

}  // namespace Platform
