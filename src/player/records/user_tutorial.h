#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "player/records/local_record.h"

namespace Norvik {

enum class TutorialFeature;

/// The tutorials that the player has been through, and the power-ups that have been explained to them.
class UserTutorial final : public LocalRecord<UserTutorial> {
public:
    using LocalRecord::LocalRecord;

    bool IsPlayerTutoredOnFeature(TutorialFeature feature) const;
    /// `droppedAt` is the screen on which the player gave up; empty if they went through with it.
    void RegisterFeatureTutored(TutorialFeature feature, const std::string& droppedAt = {});

    bool IsPlayerTutoredOnCheat(std::string_view name) const;
    void RegisterCheatTutored(std::string_view name);

    std::vector<std::string> featureTutorial;
    std::vector<std::string> cheatTutorial;
};

void to_json(Json& json, const UserTutorial& record);
void from_json(const Json& json, UserTutorial& record);

}  // namespace Norvik
