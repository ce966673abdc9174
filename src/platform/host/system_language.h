#pragma once

#include <string_view>

inline namespace Platform {

// clang-format off
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
    Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
    ChineseSimplified, ChineseTraditional, Unknown,
};
// clang-format on

/// The enumerator's name, such as "French".
std::string_view EnglishName(SystemLanguage language);

/// Such as "fr" or "zh-Hans"; empty for `Unknown`.
std::string_view IsoCode(SystemLanguage language);

/// The inverse of `IsoCode`; `Unknown` for any other code.
SystemLanguage SystemLanguageOf(std::string_view isoCode);

}  // namespace Platform
