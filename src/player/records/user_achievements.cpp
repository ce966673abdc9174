#include "player/records/user_achievements.h"

#include <algorithm>

#include "backend/playfab/playfab_models.h"
#include "platform/core/json.h"
#include "player/user_data.h"

namespace Norvik {
namespace {

/// In the order of the text.
std::vector<NV_Achievement> ParseDefinitions(std::string_view text) {
    const Json byKey = ParseJson(text);
    if (!byKey.is_object()) throw JsonError("expected an object of achievements");
    std::vector<NV_Achievement> definitions;
    for (const auto& [key, definition] : byKey.items()) {
        definitions.emplace_back().CopyFromObject(key, FromJson<NV_Achievement>(definition));
    }
    return definitions;
}

}  // namespace

void UserAchievements::UpdateFromTitleData(const Backend::GetTitleDataResult& result) {
    const auto text = result.Data.find("Achievements");
    if (text == result.Data.end()) return;

    for (const NV_Achievement& definition : ParseDefinitions(text->second)) {
        const auto stored = std::ranges::find(items, definition.nameKey, &NV_Achievement::nameKey);
        (stored == items.end() ? items.emplace_back() : *stored) = definition;
        UserData::AddConnectedAchievementToStatistic(definition, definition.matchingStatistic);
    }
    Save();
    UserData::userStats().Save();
}

JSON_RECORD(UserAchievements, items)

}  // namespace Norvik
