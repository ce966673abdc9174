/*
 * Answers questions about languages, countries and currencies from a fixed table. Each lookup
 * scans the table by one column, and the row found is copied into a culture that owns its strings.
 * A search that finds nothing gives an empty result, except for the current culture, which falls
 * back to the defaults of the culture type. The row order matters, because several rows share a
 * currency.
 */
#include "foundation/common/common.h"
#include "foundation/logging/debug.h"
#include "platform/host/device.h"

namespace Norvik {
namespace {

// The views point at string literals in the constant table, so they stay valid for the whole run.
struct KnownCulture {
    std::string_view name;
    std::string_view currency;
    std::string_view symbol;
    std::string_view language3;
    std::string_view country;
    std::string_view country3;
};

/// The first with a currency speaks for it.
constexpr KnownCulture KnownCultures[] = {
    {"en-US", "USD", "$", "eng", "United States", "USA"}, {"en-GB", "GBP", "£", "eng", "United Kingdom", "GBR"},
    {"en-CA", "CAD", "$", "eng", "Canada", "CAN"},        {"en-AU", "AUD", "$", "eng", "Australia", "AUS"},
    {"en-NZ", "NZD", "$", "eng", "New Zealand", "NZL"},   {"en-IN", "INR", "₹", "eng", "India", "IND"},
    {"fr-FR", "EUR", "€", "fra", "France", "FRA"},        {"en-IE", "EUR", "€", "eng", "Ireland", "IRL"},
    {"fr-BE", "EUR", "€", "fra", "Belgium", "BEL"},       {"fr-CA", "CAD", "$", "fra", "Canada", "CAN"},
    {"de-DE", "EUR", "€", "deu", "Germany", "DEU"},       {"de-AT", "EUR", "€", "deu", "Austria", "AUT"},
    {"de-CH", "CHF", "CHF", "deu", "Switzerland", "CHE"}, {"fr-CH", "CHF", "CHF", "fra", "Switzerland", "CHE"},
    {"es-ES", "EUR", "€", "spa", "Spain", "ESP"},         {"es-MX", "MXN", "$", "spa", "Mexico", "MEX"},
    {"it-IT", "EUR", "€", "ita", "Italy", "ITA"},         {"nl-NL", "EUR", "€", "nld", "Netherlands", "NLD"},
    {"pt-PT", "EUR", "€", "por", "Portugal", "PRT"},      {"pt-BR", "BRL", "R$", "por", "Brazil", "BRA"},
    {"pl-PL", "PLN", "zł", "pol", "Poland", "POL"},       {"sv-SE", "SEK", "kr", "swe", "Sweden", "SWE"},
    {"da-DK", "DKK", "kr.", "dan", "Denmark", "DNK"},     {"tr-TR", "TRY", "₺", "tur", "Türkiye", "TUR"},
    {"ja-JP", "JPY", "¥", "jpn", "Japan", "JPN"},         {"ko-KR", "KRW", "₩", "kor", "South Korea", "KOR"},
    {"zh-CN", "CNY", "¥", "zho", "China", "CHN"},
};

// The column to search is passed as a pointer to member. The comparison is exact and
// case-sensitive, and the first matching row is returned, or null if there is none.
const KnownCulture* Find(std::string_view value, std::string_view KnownCulture::* field) {
    const auto found = std::ranges::find(KnownCultures, value, field);
    return found == std::end(KnownCultures) ? nullptr : found;
}

// Accepting null lets callers pass the result of a search straight on.
std::optional<Culture> ToCulture(const KnownCulture* known) {
    if (!known) return std::nullopt;
    return Culture{std::string(known->name), std::string(known->currency), std::string(known->symbol)};
}

}  // namespace

Culture Common::GetCurrentCulture() {
    const Locale& locale = Device::CurrentLocale();
    const KnownCulture* known = Find(locale.Name(), &KnownCulture::name);
    // For an unlisted locale an empty row stands in, so the log line below has blank names instead
    // of reading through a null pointer.
    const KnownCulture names = known ? *known : KnownCulture{};
    Debug::Log(Format("{0}|{1}|{2}|{3}|{4}|{5}", locale.language, EnglishName(Device::Language()), names.language3,
                      locale.country, names.country, names.country3));
    // A device set to a locale outside the table is treated as en-US with USD and "$".
    return ToCulture(known).value_or(Culture{});
}

std::optional<Culture> Common::GetCultureInfoLanguageAndCountry(std::string_view language, std::string_view country) {
    // "de" and "AT" are joined to "de-AT"; "DE" and "AT" would match nothing. The joined text is
    // temporary, but the row found lives in the table.
    return ToCulture(Find(Concat(language, "-", country), &KnownCulture::name));
}

std::optional<Culture> Common::GetCultureInfoFromISOCurrencyCode(std::string_view code) {
    // "EUR" gives fr-FR, the first euro row, and "CAD" gives en-CA rather than fr-CA. Moving rows
    // changes these answers.
    return ToCulture(Find(code, &KnownCulture::currency));
}

std::string Common::CountryTwoLetterISOCode() {
    // Taken directly from the device's locale, so it also works for countries that the table
    // lacks.
    return Device::CurrentLocale().country;
}

}  // namespace Norvik
