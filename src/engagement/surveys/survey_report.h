#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/core/json_fwd.h"

namespace Norvik {

struct DynamicAnswerData {
    std::string questionId;
    std::vector<std::string> answerId;
};

/// Each is unset until something has been typed.
struct FeedbackData {
    std::optional<std::string> feedback;
    std::optional<std::string> email;
};

/// One player's answers to one survey.
struct SurveyReport {
    static constexpr int NoAnswer = -1;

    /// Describes the player and the device as they are today; the answers are still to be filled in.
    static SurveyReport OfThisPlayer();

    std::string date;
    std::string installdate;
    std::string version;
    std::string platform;
    std::string deviceModel;
    std::string segment;
    std::optional<int> gamePlayedCount;
    std::optional<int> winningRatio;
    int NPS = NoAnswer;
    std::vector<DynamicAnswerData> answers;
    FeedbackData feedback;
};

void to_json(Json& json, const SurveyReport& record);
void from_json(const Json& json, SurveyReport& record);

}  // namespace Norvik
