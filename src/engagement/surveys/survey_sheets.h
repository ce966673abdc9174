#pragma once

#include "engagement/surveys/survey_config.h"
#include "engagement/surveys/survey_report.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

/// One page of a survey: a question, and under it the means to answer.
class NV_SurveySheetBase : public Component {
public:
    static constexpr std::string_view question_key_format = "NV_Survey_Question_{0}";

    /// Whether an answer turns the page.
    virtual bool AutoNext() const { return true; }
    virtual bool IsAnswerValid() const = 0;
    /// It has something to pick, and nothing valid is picked yet.
    virtual bool AwaitsChoice() const { return !IsAnswerValid(); }

    Event<> ResultChanged;

    Ref<Object> content;
    Ref<LocalizedText> question;

protected:
    void InitBase(const std::string& questionId, std::vector<std::string> args = {});
    virtual void CreateContent() = 0;
};

/// A page whose answer is the position of one toggle in a row.
class SurveyScaleSheet : public NV_SurveySheetBase {
public:
    bool IsAnswerValid() const override { return result.has_value(); }

protected:
    void Follow(const std::vector<Ref<Toggle>>& toggles);

    std::optional<int> result;
};

/// The net-promoter question: would the player recommend the game, from 0 to 10?
class NV_SurveySheetNPS final : public SurveyScaleSheet {
public:
    void Init();
    int GetResult() const { return result.value_or(SurveyReport::NoAnswer); }

private:
    void CreateContent() override;
};

/// A row of faces, from sad to happy.
class NV_SurveySheetRange final : public SurveyScaleSheet {
public:
    void Init(QuestionConfig questionConfig);
    std::string GetResult() const { return std::to_string(result.value_or(SurveyReport::NoAnswer)); }

    QuestionConfig config;

private:
    void CreateContent() override;
};

/// A list of answers, of which the player picks one or several.
class NV_SurveySheetDynamic final : public NV_SurveySheetBase {
public:
    void Init(QuestionConfig questionConfig);
    /// The ids, in the order in which they were picked.
    std::vector<std::string> GetResult() const;

    bool AutoNext() const override { return !IsMultiChoice(); }
    bool IsAnswerValid() const override { return IsMultiChoice() || result.size() == 1; }
    bool AwaitsChoice() const override { return !config.answerIds.empty() && !IsAnswerValid(); }

    QuestionConfig config;

private:
    bool IsMultiChoice() const { return config.type == QuestionType::MULTI_CHOICE; }
    void CreateContent() override;
    void OnAnswerToggled(std::size_t index, bool on);

    std::vector<std::size_t> result;
};

/// A free text, and an address to reply to.
class NV_SurveySheetFeedback final : public NV_SurveySheetBase {
public:
    void Init() { InitBase("Feedback"); }
    FeedbackData GetResult() const { return result; }

    bool AutoNext() const override { return false; }
    bool IsAnswerValid() const override { return true; }

private:
    void CreateContent() override;
    void Follow(TextInput& field, std::optional<std::string>& text);

    FeedbackData result;
};

View SurveySheetView(NV_SurveySheetBase& sheet);

}  // namespace Norvik
