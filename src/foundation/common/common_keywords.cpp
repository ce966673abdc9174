/*
 * Replaces bracketed statistic keywords in a text with the player's current values. One method
 * scans for keywords, and the other resolves each one it finds.
 */
#include "foundation/common/common.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

// Must stay in lower case, because it is compared with lowered text.
constexpr std::string_view Opening = "[stat.";
constexpr std::string_view StatisticPrefix = Opening.substr(1);

}  // namespace

std::string Common::ReplaceLocalKeywords(std::string_view text) {
    std::string replaced(text);
    // Moving on by one keeps an unknown keyword, which is put back unchanged, from being found
    // forever.
    for (std::size_t at = 0; (at = ToLower(replaced).find(Opening, at)) != std::string::npos; ++at) {
        const std::size_t end = replaced.find(']', at);
        // Returns the original text, so replacements made earlier in the scan are dropped too.
        if (end == std::string::npos) return std::string(text);
        const std::string keyword = replaced.substr(at, end + 1 - at);
        replaced = ReplaceAll(replaced, keyword, GetLocalKeyword(keyword));
    }
    return replaced;
}

std::string Common::GetLocalKeyword(std::string_view keyword) {
    // Guards the subtraction below, which would wrap around for a shorter text.
    if (keyword.size() < 2) return std::string(keyword);
    std::string inner(Trim(keyword.substr(1, keyword.size() - 2)));
    // Other keywords just lose their brackets and outer spaces: "[ Coins ]" gives "Coins".
    if (!ToLower(inner).starts_with(StatisticPrefix)) return inner;

    const auto type = ParseEnum<UserGameStatisticType>(inner.substr(StatisticPrefix.size()), LetterCase::Ignore);
    return type ? FormatValue(UserData::userStats().GetStatValue(*type, 0)) : std::string(keyword);
}

}  // namespace Norvik
