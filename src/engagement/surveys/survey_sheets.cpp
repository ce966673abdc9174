#include "engagement/surveys/survey_sheets.h"

#include "engagement/surveys/survey_answers.h"
#include "foundation/settings/project_settings.h"
#include "platform/core/title_case.h"
#include "ui/localization/localization_controller.h"

namespace Norvik {

void NV_SurveySheetBase::InitBase(const std::string& questionId, std::vector<std::string> args) {
    question->Set(LocalizationKeyGroup(Format(question_key_format, questionId), std::move(args)));
    CreateContent();
}

void SurveyScaleSheet::Follow(const std::vector<Ref<Toggle>>& toggles) {
    for (int position = 0; const Ref<Toggle>& toggle : toggles) {
        toggle->onChanged.Add(*this, [this, value = position++](bool on) {
            if (!on) return;
            result = value;
            ResultChanged.Raise();
        });
    }
}

void NV_SurveySheetNPS::Init() {
    InitBase("NPS", {NV_LocalizationController::GetString("GM_GameType")});
}

void NV_SurveySheetNPS::CreateContent() {
    Follow(Spawn(content, SurveyScoresView()).GetAllInChildren<Toggle>());
}

void NV_SurveySheetRange::Init(QuestionConfig questionConfig) {
    config = std::move(questionConfig);
    InitBase(config.questionId);
}

void NV_SurveySheetRange::CreateContent() {
    Follow(Spawn(content, SurveyRangeAnswerView)->toggles);
}

void NV_SurveySheetDynamic::Init(QuestionConfig questionConfig) {
    config = std::move(questionConfig);
    InitBase(config.questionId);
}

std::vector<std::string> NV_SurveySheetDynamic::GetResult() const {
    std::vector<std::string> ids;
    for (const std::size_t index : result) ids.push_back(config.answerIds[index]);
    return ids;
}

void NV_SurveySheetDynamic::CreateContent() {
    const std::string productName = TitleCase(ProjectSettingsController::settings().productName);
    const Ref<ToggleGroup> toggleGroup = IsMultiChoice() ? nullptr : &GetObject().Add<ToggleGroup>();
    for (std::size_t index = 0; index < config.answerIds.size(); ++index) {
        const std::string& id = config.answerIds[index];
        const Ref<SurveyDynamicAnswer> answer = Spawn(content, SurveyDynamicAnswerView, id, IsMultiChoice());
        answer->answerText->Set(Format(SurveyDynamicAnswer::answer_key_format, id), productName);
        answer->toggle->SetGroup(toggleGroup);
        answer->toggle->onChanged.Add(*this, [this, index](bool on) { OnAnswerToggled(index, on); });
    }
}

void NV_SurveySheetDynamic::OnAnswerToggled(std::size_t index, bool on) {
    std::erase(result, index);
    if (on) result.push_back(index);
    ResultChanged.Raise();
}

void NV_SurveySheetFeedback::CreateContent() {
    Ref<TextInput> feedback;
    Ref<TextInput> email;
    Spawn(content, SurveyFeedbackView(feedback, Format(question_key_format, "Email"), email));
    Follow(*feedback, result.feedback);
    Follow(*email, result.email);
}

void NV_SurveySheetFeedback::Follow(TextInput& field, std::optional<std::string>& text) {
    field.onChanged.Add(*this, [this, &text](const std::string& typed) {
        text = typed;
        ResultChanged.Raise();
    });
}

}  // namespace Norvik
