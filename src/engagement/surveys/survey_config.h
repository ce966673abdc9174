#pragma once

#include <string>
#include <vector>

#include "platform/core/task.h"

namespace Norvik {

enum class QuestionType { SINGLE_CHOICE, MULTI_CHOICE, GRADE_RANGE };

struct QuestionConfig {
    std::string questionId;
    QuestionType type = QuestionType::SINGLE_CHOICE;  ///< May be a number that only a later version knows.
    std::vector<std::string> answerIds;
};

/// A document's fields are plain JSON, so the document store needs no form of its own.
using QuestionConfigFirestore = QuestionConfig;

/// The questions that a survey asks between its score and its free text.
struct SurveyConfig {
    static SurveyConfig Default() { return {"Default", {}}; }

    /// From the document store. Whatever goes wrong is logged, and gives the default questions under `surveyId`.
    static Task<SurveyConfig> LoadConfigAsync(std::string surveyId);

    std::string surveyId;
    std::vector<QuestionConfig> questions;
};

}  // namespace Norvik
