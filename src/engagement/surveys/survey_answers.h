#pragma once

#include "foundation/colors/color_components.h"
#include "platform/widgets/controls/text_input.h"
#include "platform/widgets/controls/toggle.h"
#include "ui/bundles/image_ab.h"
#include "ui/localization/localized_text.h"

namespace Norvik {

/// One answer of a list.
class SurveyDynamicAnswer final : public Component {
public:
    static constexpr std::string_view answer_key_format = "NV_Survey_Answer_{0}";

    Ref<LocalizedText> answerText;
    Ref<Toggle> toggle;
};

/// A row of pictures, each of which lights up while its toggle is on.
class SurveyRangeAnswer final : public Component {
public:
    std::vector<ABAddress> ABAdressOn;
    std::vector<ABAddress> ABAdressOff;
    std::vector<Ref<Toggle>> toggles;

private:
    void OnCreated() override;
};

/// One score of the net-promoter question.
class SurveyNPSToggle final : public Component {
public:
    Ref<Toggle> toggle;
    Ref<NV_ColorImage> colorType;

private:
    void OnCreated() override;
    void Draw(bool on) const;
};

/// With a box to tick if `multiChoice`, else with a radio button.
View SurveyDynamicAnswerView(SurveyDynamicAnswer& answer, const std::string& answerId, bool multiChoice);
View SurveyRangeAnswerView(SurveyRangeAnswer& answer);
/// Its toggles are in the order of their scores.
View SurveyScoresView();
View SurveyFeedbackView(Ref<TextInput>& feedback, LocalizationKeyGroup emailQuestion, Ref<TextInput>& email);

}  // namespace Norvik
