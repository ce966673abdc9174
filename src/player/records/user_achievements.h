#pragma once

#include <vector>

#include "player/records/achievement.h"
#include "player/records/local_record.h"

namespace Backend {
struct GetTitleDataResult;
}

namespace Norvik {

/// The achievement definitions that PlayFab's title data has delivered so far.
class UserAchievements final : public LocalRecord<UserAchievements> {
public:
    using LocalRecord::LocalRecord;

    /// Adds and updates, and removes nothing. Throws, changing nothing, when the definitions do not parse.
    void UpdateFromTitleData(const Backend::GetTitleDataResult& result);

    std::vector<NV_Achievement> items;
};

void to_json(Json& json, const UserAchievements& record);
void from_json(const Json& json, UserAchievements& record);

}  // namespace Norvik
