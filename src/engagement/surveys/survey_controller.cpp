#include "engagement/surveys/survey_controller.h"

#include <algorithm>
#include <set>

#include "analytics/conditions/condition_controller.h"
#include "engagement/surveys/survey_config.h"
#include "foundation/files/load_or_create.h"
#include "foundation/logging/guard.h"
#include "foundation/online/online_manager.h"
#include "foundation/remote_config/remote_config_controller.h"
#include "platform/core/json.h"
#include "platform/core/random.h"
#include "player/firebase/firestore_controller.h"
#include "session/norvik_adapter.h"
#include "ui/dialogs/dialog_canvas_controller.h"
#include "ui/windows/modal_window_popup.h"

namespace Norvik {
namespace {

struct SurveyRemoteConfig {
    NV_TriggeredCondition Condition;
    std::string SurveyId;
    int Probability = 0;  ///< In percent.
};

struct SurveyRemoteConfigGlobal {
    std::vector<SurveyRemoteConfig> Configs;
    int SurveySubmissionDelay = 0;  ///< Days after a submitted survey.
    int SurveyDisplayDelay = 0;     ///< Days after a skipped one.
};

struct SurveyData {
    std::vector<std::string> triggeredSurvey;
    DateTime lastDisplayedSurvey;
    DateTime lastSubmittedSurvey;
};

JSON_RECORD(SurveyRemoteConfig, Condition, SurveyId, Probability)
JSON_RECORD(SurveyRemoteConfigGlobal, Configs, SurveySubmissionDelay, SurveyDisplayDelay)
JSON_RECORD(SurveyData, triggeredSurvey, lastDisplayedSurvey, lastSubmittedSurvey)

struct State {
    JsonObjectLocalFile<SurveyData> file{"SurveyData", true};
    SurveyData data;
    SurveyRemoteConfigGlobal config;
    Task<> loading;
};

Static<State> state;

void SaveData() {
    Attempt([] { state->file.Save(state->data); });
}

void LoadData() {
    state->data = LoadOrCreate(
        state->file, [](const std::exception& error) { Debug::LogException(error, ExceptionSource::Unhandled); });
}

bool IsSurveyUnderWay() {
    const auto isSurvey = [](const Ref<NV_AbstractShowable>& window) {
        return window && window->screenDefinition.ScreenType == ScreenType::SURVEY;
    };
    return state->loading.IsRunning() || std::ranges::any_of(*NV_AbstractShowable::activeWindows, isSurvey);
}

bool IsDisplayAvailable() {
    const auto daysSince = [](DateTime time) { return (DateTime::Now() - time).TotalDays(); };
    return daysSince(state->data.lastDisplayedSurvey) > state->config.SurveyDisplayDelay &&
           daysSince(state->data.lastSubmittedSurvey) > state->config.SurveySubmissionDelay;
}

void TriggerSurvey(SurveyRemoteConfig& survey) {
    if (!NV_OnlineManager::instance().StableConnected() || IsSurveyUnderWay()) return;

    const std::string& id = survey.SurveyId;
    const bool displayAvailable = IsDisplayAvailable();
    const bool drawn = Random::Range(1, 101) <= survey.Probability;
    const bool alreadyTriggered = SurveyController::IsSurveyTriggered(id);
    const auto passOver = [&](std::string_view reason) {
        Debug::LogFormat("Survey : Survey {0} not displayed because {1}", id, reason);
    };
    if (!displayAvailable) return passOver("global survey display unavailable");
    if (alreadyTriggered) return passOver("already triggered");

    state->data.triggeredSurvey.push_back(id);
    NV_ConditionController::UnregisterCondition(survey.Condition);
    SaveData();
    if (!drawn) return passOver("it failed the probability check");

    Debug::LogFormat(
        "Survey : Survey {0} triggered with parameters : DisplayAvailable ({1}) / Probability ({2}) / "
        "AlreadyTriggered ({3})",
        id, displayAvailable, drawn, alreadyTriggered);
    SurveyController::ShowSurvey(id);
}

bool AreAllPopupsClosed() {
    return std::ranges::none_of(*NV_AbstractShowable::activeWindows, [](const Ref<NV_AbstractShowable>& window) {
        return static_cast<bool>(window.As<NV_ModalWindowPopup>());
    });
}

Task<> LoadAndPrompt(std::string surveyId) {
    const SurveyConfig config = co_await SurveyConfig::LoadConfigAsync(std::move(surveyId));
    // Under a popup such as the daily bonus, the sheet would be half hidden, and later left without a backdrop.
    co_await Until(AreAllPopupsClosed);
    DialogCanvasController::RequestSurveyPrompt(config);
}

}  // namespace

void SurveyController::Init() {
    LoadData();
    state->config = NV_RemoteConfigController::instance().GetRCValueForObject<SurveyRemoteConfigGlobal>(
        RCNorvikInternal::RCNV_SURVEYS_CONFIG);

    std::set<std::string_view> seen;
    for (SurveyRemoteConfig& survey : state->config.Configs) {
        if (!seen.insert(survey.SurveyId).second || IsSurveyTriggered(survey.SurveyId)) continue;
        Debug::Log("Survey : Condition registered for survey " + survey.SurveyId);
        NV_ConditionController::RegisterCondition(survey.Condition, [&survey](NV_TriggeredCondition&) {
            Debug::Log("Survey : Condition triggered for survey " + survey.SurveyId);
            TriggerSurvey(survey);
        });
    }
}

bool SurveyController::IsSurveyTriggered(std::string_view surveyId) {
    return std::ranges::count(state->data.triggeredSurvey, surveyId) > 0;
}

void SurveyController::ShowSurvey(std::string surveyId) {
    if (IsSurveyUnderWay()) return;
    Debug::Log("Survey : Survey " + surveyId + " displayed");
    state->loading = LoadAndPrompt(std::move(surveyId));
}

Task<> SurveyController::UploadReport(std::string surveyId, std::string reportJSON) {
    if (surveyId.empty()) co_return;
    Json fields = Json::object();
    fields[NorvikAdapter::userHYQID()] = std::move(reportJSON);
    co_await NV_FirestoreController::ProjectCollection("survey_reports").Document(surveyId).Merge(std::move(fields));
}

void SurveyController::SurveySkipped() {
    Debug::Log("Survey : Survey skipped");
    state->data.lastDisplayedSurvey = DateTime::Now();
    SaveData();
}

void SurveyController::SurveySubmitted() {
    Debug::Log("Survey : Survey submitted");
    state->data.lastSubmittedSurvey = DateTime::Now();
    SaveData();
}

}  // namespace Norvik
