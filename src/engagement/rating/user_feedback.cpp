/*
 * Fills the feedback sheet with a checkbox for each reason and passes the checked ones to the
 * callback on submission.
 */
#include "engagement/rating/user_feedback.h"

namespace Norvik {

void NV_FeedbackCheckbox::Setup(std::string key) {
    titleKey = std::move(key);
    GetObject().SetName("Reason" + titleKey);
    // An empty key leaves the label untouched.
    if (!titleKey.empty()) txtTitle->Set("NV_Feedback_" + titleKey);
}

void NV_UserFeedback::Prompt(Callback callback) {
    onClosed = std::move(callback);
    for (const std::string& reason : reasons) {
        reasonGos.push_back(Spawn(reasonsParent, FeedbackCheckboxView));
        reasonGos.back()->Setup(reason);
    }
    btnSubmit->onClick.Add(*this, &NV_UserFeedback::OnSubmitClicked);
    bottomSheet->Show();
}

void NV_UserFeedback::OnSubmitClicked() {
    // Ignores taps on the button once the sheet is no longer open.
    if (!bottomSheet->IsOpen()) return;
    std::vector<std::string> checked;
    for (const auto& row : reasonGos) {
        if (row->toggle->IsOn()) checked.push_back(row->titleKey);
    }
    // Submitting with nothing checked still reports, with an empty list.
    if (const Callback report = std::exchange(onClosed, nullptr)) report(checked);
    bottomSheet->Hide();
}

}  // namespace Norvik
