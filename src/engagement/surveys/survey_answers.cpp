/*
 * Keeps the look of the survey's answer toggles in step with their state, drawing each as off at
 * creation and again on every change.
 */
#include "engagement/surveys/survey_answers.h"

namespace Norvik {

void SurveyRangeAnswer::OnCreated() {
    for (std::size_t position = 0; position < toggles.size(); ++position) {
        const auto draw = [this, position](bool on) {
            // The position picks both the toggle and its picture, so each address table needs an
            // entry for every toggle.
            toggles[position]->GetObject().GetInChildren<ImageAB>()->Set((on ? ABAdressOn : ABAdressOff)[position]);
        };
        draw(false);
        toggles[position]->onChanged.Add(*this, draw);
    }
}

void SurveyNPSToggle::OnCreated() {
    // Sets the unselected colours at once, as the listener added next acts only on a change.
    Draw(false);
    toggle->onChanged.Add(*this, &SurveyNPSToggle::Draw);
}

void SurveyNPSToggle::Draw(bool on) const {
    on ? colorType->Set(NV_Color::primary, NV_ColorVariant::variant_60)
       : colorType->Set(NV_Color::hyqGrey, NV_ColorVariant::variant_20);
}

}  // namespace Norvik
