#include "engagement/surveys/survey_config.h"

#include "foundation/logging/debug.h"
#include "platform/core/json.h"
#include "player/firebase/firestore_controller.h"

namespace Norvik {
namespace {

struct SurveyConfigFirestore {
    std::string surveyId;
    std::vector<Json> questions;  ///< References to documents.
};

JSON_RECORD(SurveyConfigFirestore, surveyId, questions)

QuestionConfigFirestore ReadQuestion(const Json& fields) {
    return {RequireField<std::string>(fields, "questionId"), static_cast<QuestionType>(FieldOr(fields, "type", 0)),
            FieldOr(fields, "answerIds", std::vector<std::string>())};
}

/// Nothing when the survey has no document.
Task<std::optional<SurveyConfig>> Download(std::string surveyId) {
    if (surveyId.empty()) throw std::invalid_argument("Invalid Survey ID : Survey must have a non-null non-empty id");

    const auto document = co_await NV_FirestoreController::ProjectCollection("survey_configs").Document(surveyId).Get();
    if (!document.Exists()) {
        Debug::Log("Survey config dosnt exist. Loading default");
        co_return std::nullopt;
    }

    const auto stored = FromJson<SurveyConfigFirestore>(document.Fields());
    SurveyConfig config{surveyId, {}};
    for (const Json& reference : stored.questions) {
        const auto question = co_await NV_FirestoreController::ProjectFirestore().Resolve(reference).Get();
        config.questions.push_back(ReadQuestion(question.Fields()));
    }
    co_return config;
}

}  // namespace

// The default questions keep the survey's own id, under which its report is filed: under the id of the default, the
// reports of two surveys would replace each other.
Task<SurveyConfig> SurveyConfig::LoadConfigAsync(std::string surveyId) {
    try {
        if (auto config = co_await Download(surveyId)) co_return std::move(*config);
    } catch (const std::exception& error) {
        Debug::LogException(error, ExceptionSource::Unhandled);
    }
    SurveyConfig fallback = Default();
    fallback.surveyId = std::move(surveyId);
    co_return fallback;
}

}  // namespace Norvik
